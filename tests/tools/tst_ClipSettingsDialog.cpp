/*
 * Tests the export and import dialogs through their shared ClipSettingsDialog base. Each dialog is
 * built from a ModMain whose list it reads, shown active, and driven by clicks and keys. The test
 * then checks the list's Selected flags and the module's cancelled flag. Prompts go to a
 * ScriptedPrompts, and its `shown` list is inspected instead of a real message box. makeDialog
 * hides which dialog is in use, so data-driven rows run the same checks for both kinds.
 */
#include "ClipboardSettings.h"
#include "FrmExportSettings.h"
#include "FrmImportSettings.h"
#include "MousePointer.h"
#include "ScriptedPrompts.h"
#include "TestCatalogue.h"
#include "TestFiles.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The module state both dialogs read: every setting for export, three lines
// for import.
ModMain dialogState()
{
    ModMain state = TestModMain();
    state.ExportList = BuildExportList(DefaultValues(), state.Catalogue, state.Layout);
    state.ImportList = ParseClipboardSettings(
        u"Bomb:BombDamageLevel:1\r\nBomb:BombSafety:0\r\nJavelin:InitialEnergy:900"_s,
        state.Catalogue);
    // Both flags start at 0, so a 1 afterwards can only come from the dialog. The dialog sets it
    // when built and clears it only on an accepted confirm.
    state.ExportCancelled = 0;
    state.ImportCancelled = 0;
    return state;
}

// Bundles a dialog with its confirm button and with the list and cancelled flag of ModMain that it
// writes. The two pointers point into the caller's ModMain, which must outlive this struct.
struct DialogUnderTest {
    std::unique_ptr<ClipSettingsDialog> dialog;
    QPushButton *confirm;
    std::vector<ClipSetting> *list;
    qint32 *cancelled;
};

// Each branch keeps the concrete pointer just long enough to reach bExport or bImport. The
// unique_ptr then owns the dialog through its base.
DialogUnderTest makeDialog(bool exporting, ModMain &state, Prompts &prompts)
{
    if (exporting) {
        auto *dialog = new FrmExportSettings(state, prompts);
        return {std::unique_ptr<ClipSettingsDialog>(dialog), dialog->bExport, &state.ExportList,
                &state.ExportCancelled};
    }
    auto *dialog = new FrmImportSettings(state, prompts);
    return {std::unique_ptr<ClipSettingsDialog>(dialog), dialog->bImport, &state.ImportList,
            &state.ImportCancelled};
}

// Returns false if the dialog is not activated within QTest's timeout, so focus and keyboard
// checks run only on an active dialog.
bool showActive(QWidget *dialog)
{
    dialog->show();
    dialog->activateWindow();
    return QTest::qWaitForWindowActive(dialog);
}

// Clicks the centre of the row's rectangle on the viewport, where item hits are resolved. Ctrl
// toggles one row, and Shift extends from the last clicked row.
void clickLine(QListWidget *list, int row, Qt::KeyboardModifiers modifiers = {})
{
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, centre);
}

// Starts at index 1 because list row r is entry r + 1 and entry 0 has no row. The result holds one
// flag per row.
QList<bool> selectedFlags(const std::vector<ClipSetting> &list)
{
    QList<bool> flags;
    for (std::size_t i = 1; i < list.size(); ++i)
        flags.append(list[i].Selected);
    return flags;
}

// The export and import rows shared by tests whose only data is the dialog kind.
void addDialogKinds()
{
    QTest::addColumn<bool>("exporting");
    QTest::newRow("export") << true;
    QTest::newRow("import") << false;
}

} // namespace

class tst_ClipSettingsDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldOpenWithEveryLineSelected_data();
    void shouldOpenWithEveryLineSelected();
    void shouldCountTheSelectionAsItChanges();
    void shouldRefuseAnEmptySelectionAndStayOpen_data();
    void shouldRefuseAnEmptySelectionAndStayOpen();
    void shouldLeaveTheChosenLinesInTheList_data();
    void shouldLeaveTheChosenLinesInTheList();
    void shouldCloseAsCancelled_data();
    void shouldCloseAsCancelled();
    void shouldComeUpBusyUntilShownWithAHugeLineShortened();
    void shouldShowASixDigitCounterWhole();
};

void tst_ClipSettingsDialog::shouldOpenWithEveryLineSelected_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("frameCaption");
    QTest::addColumn<QString>("confirmName");
    QTest::addColumn<QString>("confirmCaption");
    QTest::addColumn<QString>("counter");
    QTest::newRow("export") << true << u"Export Settings To Clipboard"_s
                            << u"Select settings to export"_s << u"bExport"_s << u"&Export"_s
                            << u"Selected: 960/960"_s;
    QTest::newRow("import") << false << u"Import Settings From Clipboard"_s
                            << u"Select settings to import"_s << u"bImport"_s << u"&Import"_s
                            << u"Selected: 3/3"_s;
}

void tst_ClipSettingsDialog::shouldOpenWithEveryLineSelected()
{
    QFETCH(bool, exporting);
    QFETCH(QString, caption);
    QFETCH(QString, frameCaption);
    QFETCH(QString, confirmName);
    QFETCH(QString, confirmCaption);
    QFETCH(QString, counter);

    ModMain state = dialogState();
    ScriptedPrompts prompts;
    DialogUnderTest under = makeDialog(exporting, state, prompts);
    ClipSettingsDialog &dialog = *under.dialog;
    // The dialog counts as cancelled from the moment it is built, before it is shown or touched.
    QCOMPARE(*under.cancelled, 1);

    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(dialog.size(), QSize(369, 481));
    QCOMPARE(dialog.Frame1->title(), frameCaption);
    QCOMPARE(under.confirm->objectName(), confirmName);
    QCOMPARE(under.confirm->text(), confirmCaption);
    QCOMPARE(dialog.Label1->text(), counter);
    QCOMPARE(dialog.List1->selectionMode(), QAbstractItemView::ExtendedSelection);

    const std::vector<ClipSetting> &list = *under.list;
    // Entry 0 has no row, so the three import lines make a four-entry list and three rows.
    QCOMPARE(dialog.List1->count(), int(list.size()) - 1);
    for (int row = 0; row < dialog.List1->count(); ++row) {
        QCOMPARE(dialog.List1->item(row)->text(), ClipSettingLine(list[row + 1]));
        QVERIFY(dialog.List1->item(row)->isSelected());
    }

    // Once shown, focus is on the list. Each Tab moves one step, and the fifth Tab wraps back to
    // the list.
    QVERIFY(showActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.List1);
    const QList<QWidget *> tabOrder = {dialog.bSelectAll, dialog.bSelectNone, under.confirm,
                                       dialog.bCancel, dialog.List1};
    for (QWidget *next : tabOrder) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void tst_ClipSettingsDialog::shouldCountTheSelectionAsItChanges()
{
    ModMain state = dialogState();
    ScriptedPrompts prompts;
    FrmImportSettings dialog(state, prompts);
    QVERIFY(showActive(&dialog));

    // A plain click on row 1 replaces the full selection with that row alone. Ctrl+click on row 2
    // adds it, and a second Ctrl+click removes it. Clicking row 0 and then Shift+clicking row 2
    // selects rows 0 to 2.
    clickLine(dialog.List1, 1);
    QCOMPARE(dialog.Label1->text(), u"Selected: 1/3"_s);
    clickLine(dialog.List1, 2, Qt::ControlModifier);
    QCOMPARE(dialog.Label1->text(), u"Selected: 2/3"_s);
    clickLine(dialog.List1, 2, Qt::ControlModifier);
    QCOMPARE(dialog.Label1->text(), u"Selected: 1/3"_s);
    clickLine(dialog.List1, 0);
    clickLine(dialog.List1, 2, Qt::ShiftModifier);
    QCOMPARE(dialog.Label1->text(), u"Selected: 3/3"_s);

    dialog.bSelectNone->click();
    QCOMPARE(dialog.Label1->text(), u"Selected: 0/3"_s);
    QCOMPARE(dialog.List1->selectedItems().size(), 0);
    dialog.bSelectAll->click();
    QCOMPARE(dialog.Label1->text(), u"Selected: 3/3"_s);
    QCOMPARE(dialog.List1->selectedItems().size(), 3);
}

void tst_ClipSettingsDialog::shouldRefuseAnEmptySelectionAndStayOpen_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("export") << true << u"There are no settings selected to export"_s;
    QTest::newRow("import") << false << u"There are no settings selected to import"_s;
}

void tst_ClipSettingsDialog::shouldRefuseAnEmptySelectionAndStayOpen()
{
    QFETCH(bool, exporting);
    QFETCH(QString, refusal);

    ModMain state = dialogState();
    ScriptedPrompts prompts;
    DialogUnderTest under = makeDialog(exporting, state, prompts);
    ClipSettingsDialog &dialog = *under.dialog;
    QVERIFY(showActive(&dialog));

    dialog.bSelectNone->click();
    // Focus is moved off the list first, so the focus check below proves that the refusal hands
    // focus back to the list.
    dialog.bCancel->setFocus();
    under.confirm->click();

    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown[0].icon, PromptIcon::Critical);
    QCOMPARE(prompts.shown[0].title, u"Tavrin"_s);
    QCOMPARE(prompts.shown[0].text, refusal);
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::focusWidget(), dialog.List1);
    // The refused confirm leaves the dialog cancelled and writes no Selected flag.
    QCOMPARE(*under.cancelled, 1);
    QVERIFY(!selectedFlags(*under.list).contains(true));
}

void tst_ClipSettingsDialog::shouldLeaveTheChosenLinesInTheList_data()
{
    addDialogKinds();
}

void tst_ClipSettingsDialog::shouldLeaveTheChosenLinesInTheList()
{
    QFETCH(bool, exporting);

    ModMain state = dialogState();
    ScriptedPrompts prompts;
    DialogUnderTest under = makeDialog(exporting, state, prompts);
    ClipSettingsDialog &dialog = *under.dialog;
    QVERIFY(showActive(&dialog));

    // Ctrl+click takes row 1 alone out of the full selection, and row 1 is list entry 2.
    clickLine(dialog.List1, 1, Qt::ControlModifier);
    under.confirm->click();

    QVERIFY(prompts.shown.isEmpty());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(*under.cancelled, 0);
    // One flag per row, all true except row 1, the row deselected above.
    QList<bool> expected(int(under.list->size()) - 1, true);
    expected[1] = false;
    QCOMPARE(selectedFlags(*under.list), expected);
}

void tst_ClipSettingsDialog::shouldCloseAsCancelled_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Cancel") << u"cancel"_s << true;
    QTest::newRow("Esc") << u"escape"_s << true;
    QTest::newRow("close box") << u"close"_s << true;
    QTest::newRow("Shift+Esc does nothing") << u"shift+escape"_s << false;
    QTest::newRow("Enter does nothing") << u"enter"_s << false;
}

void tst_ClipSettingsDialog::shouldCloseAsCancelled()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);

    ModMain state = dialogState();
    ScriptedPrompts prompts;
    FrmExportSettings dialog(state, prompts);
    QVERIFY(showActive(&dialog));

    // Cancel, Esc and the close box must each close the dialog, while Shift+Esc and Enter must
    // leave it open. In every case the flag stays 1 and no line is marked.
    if (how == u"cancel"_s)
        dialog.bCancel->click();
    else if (how == u"escape"_s)
        QTest::keyClick(dialog.List1, Qt::Key_Escape);
    else if (how == u"close"_s)
        dialog.close();
    else if (how == u"shift+escape"_s)
        QTest::keyClick(dialog.List1, Qt::Key_Escape, Qt::ShiftModifier);
    else
        QTest::keyClick(dialog.List1, Qt::Key_Return);

    QCOMPARE(dialog.isVisible(), !closes);
    QCOMPARE(state.ExportCancelled, 1);
    QVERIFY(!selectedFlags(state.ExportList).contains(true));
    QVERIFY(prompts.shown.isEmpty());
}

void tst_ClipSettingsDialog::shouldComeUpBusyUntilShownWithAHugeLineShortened()
{
    ModMain state = dialogState();
    const QString huge(100000, u'x');
    // Entry 2 is row 1, the Bomb:BombSafety line, because entry 0 has no row.
    state.ImportList[2].Value = huge;
    ScriptedPrompts prompts;

    // The pointer is made busy before construction. It must stay busy while the dialog is built
    // and be cleared once the dialog is shown.
    MousePointer::busy();
    FrmImportSettings dialog(state, prompts);
    QVERIFY(MousePointer::isBusy());
    QVERIFY(showActive(&dialog));
    QVERIFY(!MousePointer::isBusy());

    const QString line = u"Bomb:BombSafety:"_s + huge;
    // The row keeps the first 1000 characters of the line and appends "...", while the entry's
    // value itself stays whole.
    QCOMPARE(dialog.List1->item(1)->text(), line.first(1000) + u"..."_s);
    QCOMPARE(dialog.List1->item(0)->text(), u"Bomb:BombDamageLevel:1"_s);
    QCOMPARE(state.ImportList[2].Value, huge);
}

void tst_ClipSettingsDialog::shouldShowASixDigitCounterWhole()
{
    ModMain state = dialogState();
    ScriptedPrompts prompts;
    FrmImportSettings dialog(state, prompts);
    // Read without showing the dialog, so this is the geometry as laid out at construction.
    const QRect counter = dialog.Label1->geometry();

    // The label must fit a counter with six digits on each side of the slash without clipping.
    QVERIFY(dialog.Label1->fontMetrics().horizontalAdvance(u"Selected: 196800/196800"_s) <=
            counter.width());
    QCOMPARE(dialog.Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // QRect::right() is left + width − 1, so a label at x 228 with width 118 ends at 345.
    QCOMPARE(counter.right(), 228 + 118 - 1); // the designed right edge
    // The counter must start to the right of the Select None button, not overlap it.
    QVERIFY(counter.left() > dialog.bSelectNone->geometry().right());
}

QTEST_MAIN(tst_ClipSettingsDialog)
#include "tst_ClipSettingsDialog.moc"
