/*
 * Exercises the copy and swap ship-group dialogs through their common ShipGroupDialog base. Each
 * has an origin list List1, a destination list List2, seven group boxes Check1(0..6) with All
 * Settings first, an action button and Cancel. Most tests enter through the editor's mCopySettings
 * or mSwapSettings, which hold the modal dialog open while they run. runTool therefore posts the
 * test's steps on a zero-delay timer and rejects any dialog the steps leave open. field() maps a
 * ship and ship-setting number to a field index, and fieldValues and changedFields snapshot and
 * diff every field.
 */
#include "EditorFixture.h"
#include "FrmCopyShipSettings.h"
#include "FrmSwapShipSettings.h"
#include "PairLabel.h"
#include "SettingField.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Selects the dialog under test in data rows; Tool and GroupChecks are declared as metatypes so
// QTest columns can carry them.
enum class Tool { Copy, Swap };
Q_DECLARE_METATYPE(Tool)
Q_DECLARE_METATYPE(GroupChecks)

namespace {

// Ships are numbered 1..8 while list rows are 0..7, hence row positions written as Warbird - 1.
constexpr int Warbird = 1;
constexpr int Javelin = 2;
constexpr int Spider = 3;
constexpr int Shark = 8;
constexpr int WarbirdEnergy = 318; // ship-setting number 1
constexpr int SharkEnergy = 325;
constexpr int FirstGun = 21; // ship-setting number of the first "Guns" setting
// Only the first entry, All Settings, is 1.
constexpr GroupChecks AllSettings{1, 0, 0, 0, 0, 0, 0};
constexpr GroupChecks NoGroup{};

// The layout is built once and shared. ShipSettingIdx[ship][number].Index is the editor field
// holding that ship's setting, so field(Warbird, 1) is WarbirdEnergy.
int field(int ship, int number)
{
    static const LayoutTables layout;
    return layout.ShipSettingIdx[ship][number].Index;
}

// Copies the text of every field from 1 to SettingCount. It serves both as a before-snapshot and
// as an expected state.
SettingValues fieldValues(FrmSettingsEdit *editor)
{
    SettingValues values = EmptySettingValues();
    for (int i = 1; i <= SettingCount; ++i)
        values[i] = editor->Text1(i)->text();
    return values;
}

// Lists, in ascending index order, the fields whose text differs from the snapshot. An empty list
// means nothing was written.
QList<int> changedFields(const SettingValues &before, FrmSettingsEdit *editor)
{
    QList<int> changed;
    for (int i = 1; i <= SettingCount; ++i)
        if (editor->Text1(i)->text() != before[i])
            changed.append(i);
    return changed;
}

// A dialog over the main window counts as active for qWaitForWindowActive
// while the main window still has the focus, so wait for the real thing.
bool becomesActive(QWidget *dialog)
{
    return QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; });
}

// Opens the tool's dialog through the editor's entry operation and hands it to
// `steps`; a dialog the steps leave open is cancelled so that the entry
// operation returns. Returns whether it was left open.
bool runTool(FrmSettingsEdit *editor, Tool tool,
             const std::function<void(ShipGroupDialog &)> &steps)
{
    bool leftOpen = false;
    // The timer is posted before the entry operation starts, so it fires inside the dialog's modal
    // loop. leftOpen and steps are captured by reference and read after the entry operation
    // returns. A dialog that never becomes active skips the steps but is still rejected.
    QTimer::singleShot(0, editor, [&] {
        auto *dialog = qobject_cast<ShipGroupDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (becomesActive(dialog))
            steps(*dialog);
        if (dialog->isVisible()) {
            leftOpen = true;
            dialog->reject();
        }
    });
    if (tool == Tool::Copy)
        editor->mCopySettings();
    else
        editor->mSwapSettings();
    return leftOpen;
}

// Positions 0..7; -1 selects no origin.
void choose(ShipGroupDialog &dialog, int origin, const QList<int> &others, const GroupChecks &Chk)
{
    // Selects rows directly rather than by mouse. Each group box is ticked only for a 1.
    if (origin >= 0)
        dialog.List1->item(origin)->setSelected(true);
    for (int position : others)
        dialog.List2->item(position)->setSelected(true);
    for (int i = 0; i < int(Chk.size()); ++i)
        dialog.Check1(i)->setChecked(Chk[i] == 1);
}

QList<int> selectedPositions(const QListWidget *list)
{
    QList<int> positions;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            positions.append(i);
    return positions;
}

// Clicks the row's centre through the viewport so the list's own selection handling applies. Ctrl
// then extends a multi-selection instead of replacing it.
void clickItem(QListWidget *list, int position, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(position)).center());
}

} // namespace

class tst_ShipCopyDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldOpenWithNoShipAndOnlyAllSettingsTicked_data();
    void shouldOpenWithNoShipAndOnlyAllSettingsTicked();
    void shouldGreyTheGroupsWhileAllSettingsIsTicked();
    void shouldRefuseAnIncompleteChoiceAndWriteNothing_data();
    void shouldRefuseAnIncompleteChoiceAndWriteNothing();
    void shouldCopyGunsToTheChosenShipsAndRefreshTheAverages();
    void shouldSwapTwoShipsAndRefreshThePercentages();
    void shouldMarkTheDocumentChangedEvenWhenNoTextChanges();
    void shouldLeaveTheDocumentUntouchedWithoutTheActionButton_data();
    void shouldLeaveTheDocumentUntouchedWithoutTheActionButton();
};

void tst_ShipCopyDialogs::shouldOpenWithNoShipAndOnlyAllSettingsTicked_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<int>("list2Selection");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("actionCaption");
    QTest::newRow("copy") << Tool::Copy << u"FrmCopyShipSettings"_s << u"Copy Ship Settings"_s
                          << u"Copy ship"_s << u"To ships"_s
                          << int(QAbstractItemView::ExtendedSelection)
                          << u"Select settings to copy"_s << u"bCopy"_s << u"&Copy"_s;
    QTest::newRow("swap") << Tool::Swap << u"FrmSwapShipSettings"_s << u"Swap Ship Settings"_s
                          << u"Swap ship"_s << u"With ship"_s
                          << int(QAbstractItemView::SingleSelection) << u"Select settings to swap"_s
                          << u"bSwap"_s << u"&Swap"_s;
}

// Both dialogs open with no ship selected, only All Settings ticked and enabled, and fixed
// geometry and labels.
void tst_ShipCopyDialogs::shouldOpenWithNoShipAndOnlyAllSettingsTicked()
{
    QFETCH(Tool, tool);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, label1);
    QFETCH(QString, label2);
    QFETCH(int, list2Selection);
    QFETCH(QString, frame);
    QFETCH(QString, action);
    QFETCH(QString, actionCaption);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const QStringList ships{u"Warbird"_s, u"Javelin"_s, u"Spider"_s,    u"Leviathan"_s,
                            u"Terrier"_s, u"Weasel"_s,  u"Lancaster"_s, u"Shark"_s};
    const QStringList groups{u"All Settings"_s,
                             u"Energy/Recharge/Speed/Thrust/Rotation"_s,
                             u"Guns"_s,
                             u"Bombs/Mines"_s,
                             u"Burst/Repel/Decoy/Thor/Brick/Rocket/Portal"_s,
                             u"Stealth/Cloak/XRadar/AntiWarp"_s,
                             u"The rest: Bounty/Turret/Soccer/Gravity/etc"_s};

    // By name: the dialog and its controls are gone once the operation returns.
    auto focusName = [] {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    };
    QString first;
    QStringList tabbed;
    bool inspected = false;
    runTool(editor, tool, [&](ShipGroupDialog &dialog) {
        inspected = true;
        QCOMPARE(dialog.objectName(), name);
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(dialog.size(), QSize(268, 357));
        QCOMPARE(dialog.Label1->text(), label1);
        QCOMPARE(dialog.Label2->text(), label2);
        QCOMPARE(dialog.Frame1->title(), frame);
        QCOMPARE(dialog.List1->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(int(dialog.List2->selectionMode()), list2Selection);
        for (QListWidget *list : {dialog.List1, dialog.List2}) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items.append(list->item(i)->text());
            QCOMPARE(items, ships);
            QVERIFY(list->selectedItems().isEmpty());
        }
        for (int i = 0; i < 7; ++i) {
            QCheckBox *box = dialog.Check1(i);
            QCOMPARE(box->objectName(), u"Check1_%1"_s.arg(i));
            QCOMPARE(box->text(), groups[i]);
            QCOMPARE(box->isChecked(), i == 0);
            QCOMPARE(box->isEnabled(), i == 0);
        }
        QCOMPARE(dialog.Check1(6)->pos(), QPoint(8, 115));
        QCOMPARE(dialog.Check1(6)->width(), 241);
        auto *actionButton = dialog.findChild<QPushButton *>(action);
        QVERIFY(actionButton);
        QCOMPARE(actionButton->text(), actionCaption);
        QCOMPARE(actionButton->geometry(), QRect(18, 320, 106, 28));
        QCOMPARE(dialog.bCancel->text(), u"Ca&ncel"_s);
        QCOMPARE(dialog.bCancel->geometry(), QRect(144, 320, 106, 28));

        first = focusName();
        // Unticking All Settings enables the six group boxes, so they join the Tab chain. Eleven
        // Tabs from List1 then go round every control and back to List1.
        dialog.Check1(0)->setChecked(false);
        for (int i = 0; i < 11; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            tabbed.append(focusName());
        }
    });
    QVERIFY(inspected);
    QCOMPARE(first, u"List1"_s);
    QCOMPARE(tabbed, (QStringList{u"List2"_s, u"Check1_0"_s, u"Check1_1"_s, u"Check1_2"_s,
                                  u"Check1_3"_s, u"Check1_4"_s, u"Check1_5"_s, u"Check1_6"_s,
                                  action, u"bCancel"_s, u"List1"_s}));
}

// Ticking All Settings greys boxes 1..6 without clearing them, and unticking it restores them with
// their earlier states. The dialog is built directly because no entry operation is needed.
void tst_ShipCopyDialogs::shouldGreyTheGroupsWhileAllSettingsIsTicked()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    FrmCopyShipSettings dialog(*editor, fixture.prompts);
    auto groupsEnabled = [&dialog](bool expected) {
        for (int i = 1; i < 7; ++i)
            if (dialog.Check1(i)->isEnabled() != expected)
                return false;
        return true;
    };

    dialog.Check1(0)->click();
    QVERIFY(groupsEnabled(true));
    dialog.Check1(2)->click();
    dialog.Check1(6)->click();
    dialog.Check1(6)->click(); // a group box leaves the others alone
    dialog.Check1(6)->click();
    QVERIFY(groupsEnabled(true));

    dialog.Check1(0)->click();
    QVERIFY(groupsEnabled(false));
    QVERIFY(dialog.Check1(2)->isChecked());
    QVERIFY(dialog.Check1(6)->isChecked());
    QVERIFY(!dialog.Check1(1)->isChecked());
}

void tst_ShipCopyDialogs::shouldRefuseAnIncompleteChoiceAndWriteNothing_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<int>("origin");
    QTest::addColumn<QList<int>>("others");
    QTest::addColumn<GroupChecks>("Chk");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString originAmongDestinations =
        u"Wrong selection. Origin ship can not be included in the destination group"_s;
    const QString sameShip =
        u"Origin and destination ship can not be the same. Select a different destination ship"_s;
    QTest::newRow("copy: no origin") << Tool::Copy << -1 << QList<int>{3} << AllSettings
                                     << u"Select origin ship"_s << u"List1"_s;
    QTest::newRow("copy: nothing chosen")
        << Tool::Copy << -1 << QList<int>{} << NoGroup << u"Select origin ship"_s << u"List1"_s;
    QTest::newRow("copy: origin among destinations")
        << Tool::Copy << 2 << QList<int>{0, 2, 5} << AllSettings << originAmongDestinations
        << u"List2"_s;
    QTest::newRow("copy: origin among destinations, no group")
        << Tool::Copy << 7 << QList<int>{7} << NoGroup << originAmongDestinations << u"List2"_s;
    QTest::newRow("copy: no destination") << Tool::Copy << 0 << QList<int>{} << AllSettings
                                          << u"Select destination ships"_s << u"List2"_s;
    QTest::newRow("copy: no group") << Tool::Copy << 0 << QList<int>{1, 4} << NoGroup
                                    << u"Select settings to copy"_s << u"Check1_0"_s;
    QTest::newRow("swap: no origin") << Tool::Swap << -1 << QList<int>{1} << AllSettings
                                     << u"Select origin ship"_s << u"List1"_s;
    QTest::newRow("swap: no destination") << Tool::Swap << 4 << QList<int>{} << AllSettings
                                          << u"Select destination ship"_s << u"List2"_s;
    QTest::newRow("swap: same ship")
        << Tool::Swap << 4 << QList<int>{4} << AllSettings << sameShip << u"List2"_s;
    QTest::newRow("swap: same ship, no group")
        << Tool::Swap << 0 << QList<int>{0} << NoGroup << sameShip << u"List2"_s;
    QTest::newRow("swap: no group") << Tool::Swap << 4 << QList<int>{1} << NoGroup
                                    << u"Select settings to swap"_s << u"Check1_0"_s;
}

// Each row builds one incomplete choice. Clicking the action button must raise exactly one
// critical OK prompt, move the focus to the control to correct, and leave the selections, fields,
// SwChanges and caption untouched. The origin is checked first and the groups last. For example, a
// copy with origin 7 among {7} and no group reports the overlap, not the missing group.
void tst_ShipCopyDialogs::shouldRefuseAnIncompleteChoiceAndWriteNothing()
{
    QFETCH(Tool, tool);
    QFETCH(int, origin);
    QFETCH(QList<int>, others);
    QFETCH(GroupChecks, Chk);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const SettingValues before = fieldValues(editor);
    const QString caption = editor->windowTitle();
    // The unique_ptr destroys the dialog when the test returns. The action button is taken from
    // the concrete type, bCopy or bSwap.
    std::unique_ptr<ShipGroupDialog> dialog;
    QPushButton *actionButton = nullptr;
    if (tool == Tool::Copy) {
        auto *copy = new FrmCopyShipSettings(*editor, fixture.prompts);
        actionButton = copy->bCopy;
        dialog.reset(copy);
    } else {
        auto *swap = new FrmSwapShipSettings(*editor, fixture.prompts);
        actionButton = swap->bSwap;
        dialog.reset(swap);
    }
    dialog->show();
    QVERIFY(becomesActive(dialog.get()));
    choose(*dialog, origin, others, Chk);
    // The focus is parked on Cancel, so the focus check proves that the refusal moved it.
    dialog->bCancel->setFocus();

    actionButton->click();

    QCOMPARE(fixture.prompts.shown.size(), 1);
    const ScriptedPrompts::Shown &shown = fixture.prompts.shown.first();
    QCOMPARE(shown.title, u"Tavrin"_s);
    QCOMPARE(shown.icon, PromptIcon::Critical);
    QCOMPARE(shown.buttons, PromptButtons::Ok);
    QCOMPARE(shown.text, message);
    QCOMPARE(QApplication::focusWidget(), dialog->findChild<QWidget *>(focus));
    QVERIFY(dialog->isVisible());
    QCOMPARE(selectedPositions(dialog->List1), origin < 0 ? QList<int>() : QList<int>{origin});
    QCOMPARE(selectedPositions(dialog->List2), others);
    QCOMPARE(changedFields(before, editor), QList<int>());
    QVERIFY(!editor->SwChanges);
    QCOMPARE(editor->windowTitle(), caption);
}

// Guns settings 21..29 of ship s hold 100*s+n, so the first gun's average starts at
// (121+221+...+821)/8 = 471. After Warbird's guns are copied to Javelin and Shark, only those 18
// fields change. Spider's page is shown and a Spider gun field is focused, so the test can check
// that the tooltip, the remark line and the active page survive the copy.
void tst_ShipCopyDialogs::shouldCopyGunsToTheChosenShipsAndRefreshTheAverages()
{
    SettingValues values = DefaultValues();
    for (int s = 1; s <= ShipCount; ++s)
        for (int n = FirstGun; n <= 29; ++n)
            values[field(s, n)] = QString::number(100 * s + n);
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open(values);
    // Average fields follow FirstAverageField in ship-setting number order, so this field holds
    // the average for number FirstGun.
    const int averageOfFirstGun = FirstAverageField - 1 + FirstGun;
    QCOMPARE(editor->Text1(averageOfFirstGun)->text(), u"471"_s);
    editor->findChild<QPushButton *>(u"bSpider"_s)->click();
    editor->Text1(field(Spider, FirstGun))->setFocus();
    const QString remark = editor->lRemark->text();
    const SettingValues before = fieldValues(editor);

    const bool leftOpen = runTool(editor, Tool::Copy, [](ShipGroupDialog &dialog) {
        clickItem(dialog.List1, Warbird - 1);
        clickItem(dialog.List2, Javelin - 1);
        // Ctrl adds Shark to the destination selection instead of replacing Javelin.
        clickItem(dialog.List2, Shark - 1, Qt::ControlModifier);
        // Unticking All Settings enables the groups so that Guns, box 2, can be ticked.
        dialog.Check1(0)->click();
        dialog.Check1(2)->click();
        dialog.findChild<QPushButton *>(u"bCopy"_s)->click();
    });

    QVERIFY(!leftOpen);
    QCOMPARE(fixture.prompts.shown.size(), 0);
    QList<int> expected;
    for (int n = FirstGun; n <= 29; ++n) {
        const QString origin = QString::number(100 * Warbird + n);
        QCOMPARE(editor->Text1(field(Javelin, n))->text(), origin);
        QCOMPARE(editor->Text1(field(Shark, n))->text(), origin);
        expected << field(Javelin, n) << field(Shark, n);
    }
    std::sort(expected.begin(), expected.end());
    QCOMPARE(changedFields(before, editor), expected);

    // (121 * 3 + 321 + 421 + 521 + 621 + 721) / 8
    QCOMPARE(editor->Text1(averageOfFirstGun)->text(), u"371"_s);
    QVERIFY(editor->Text1(field(Spider, FirstGun))->toolTip().contains(u"Avg:371) "_s));
    QVERIFY(editor->SwChanges);
    QVERIFY(!editor->SwLoading);
    QCOMPARE(editor->windowTitle(), fixture.path(u"zone.set"_s) + u" *"_s);
    QCOMPARE(editor->lRemark->text(), remark);
    QCOMPARE(editor->PagAct, PageCode::FirstShip + Spider - 1);
}

// Every ship's first setting is 1600 except Warbird's 1500, so the average is 12700/8 = 1587.5 and
// Warbird sits 87.5 below it, at -5.51%. After Warbird and Shark are swapped, Warbird's 1600 reads
// +0.79% (12.5/1587.5) and the -5.51% moves to Shark.
void tst_ShipCopyDialogs::shouldSwapTwoShipsAndRefreshThePercentages()
{
    SettingValues values = DefaultValues();
    for (int s = 1; s <= ShipCount; ++s)
        values[field(s, 1)] = u"1600"_s;
    values[WarbirdEnergy] = u"1500"_s;
    // A second setting besides the first shows that All Settings swaps more than one field.
    values[field(Shark, 40)] = u"7"_s;
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open(values);
    QVERIFY(editor->Text1(WarbirdEnergy)->toolTip().startsWith(u"(-5.51%  Avg:1587.5) "_s));
    SettingValues expected = fieldValues(editor);
    // SwapShipTexts applied to a snapshot gives the full field set the dialog's swap must produce.
    SwapShipTexts(expected, fixture.state.Layout, Warbird, Shark, AllSettings);

    const bool leftOpen = runTool(editor, Tool::Swap, [](ShipGroupDialog &dialog) {
        clickItem(dialog.List1, Warbird - 1);
        clickItem(dialog.List2, Shark - 1);
        dialog.findChild<QPushButton *>(u"bSwap"_s)->click();
    });

    QVERIFY(!leftOpen);
    QCOMPARE(fixture.prompts.shown.size(), 0);
    QCOMPARE(editor->Text1(WarbirdEnergy)->text(), u"1600"_s);
    QCOMPARE(editor->Text1(SharkEnergy)->text(), u"1500"_s);
    QCOMPARE(editor->Text1(field(Warbird, 40))->text(), u"7"_s);
    QCOMPARE(fieldValues(editor), expected);
    QVERIFY(editor->Text1(WarbirdEnergy)->toolTip().startsWith(u"(+0.79%  Avg:1587.5) "_s));
    QVERIFY(editor->Label1(SharkEnergy)->toolTip().startsWith(u"(-5.51%  Avg:1587.5) "_s));
    QCOMPARE(editor->windowTitle(), fixture.path(u"zone.set"_s) + u" *"_s);
}

// Here the editor's operations are called directly. A copy from Spider with only Spider's
// destination entry set to -1, and a swap with no group entry equal to 1, both leave every text as
// it was. Each still sets SwChanges and marks the caption.
void tst_ShipCopyDialogs::shouldMarkTheDocumentChangedEvenWhenNoTextChanges()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const SettingValues before = fieldValues(editor);
    const QString marked = fixture.path(u"zone.set"_s) + u" *"_s;

    DestinationShips Ship2{};
    Ship2[Spider] = -1;
    editor->CopyShipSettings(Spider, Ship2, AllSettings);
    QVERIFY(editor->SwChanges);
    QCOMPARE(editor->windowTitle(), marked);

    // The flag is cleared and the caption refreshed so that the second call's marking is seen on
    // its own.
    editor->SwChanges = false;
    editor->UpdateCaption();
    editor->SwapShipSettings(Javelin, Shark, GroupChecks{0, 2, 2, 2, 2, 2, 2});
    QVERIFY(editor->SwChanges);
    QCOMPARE(editor->windowTitle(), marked);
    QCOMPARE(changedFields(before, editor), QList<int>());
}

// Shift+Esc is the one way that leaves the dialog open; runTool then rejects it, so leftOpen is
// expected to equal !closes.
void tst_ShipCopyDialogs::shouldLeaveTheDocumentUntouchedWithoutTheActionButton_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("closes");
    for (Tool tool : {Tool::Copy, Tool::Swap}) {
        const char *name = tool == Tool::Copy ? "copy" : "swap";
        QTest::addRow("%s: Cancel", name) << tool << u"cancel"_s << true;
        QTest::addRow("%s: Esc", name) << tool << u"esc"_s << true;
        QTest::addRow("%s: close box", name) << tool << u"close box"_s << true;
        QTest::addRow("%s: Shift+Esc", name) << tool << u"shift esc"_s << false;
    }
}

void tst_ShipCopyDialogs::shouldLeaveTheDocumentUntouchedWithoutTheActionButton()
{
    QFETCH(Tool, tool);
    QFETCH(QString, way);
    QFETCH(bool, closes);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    editor->Text1(field(Javelin, 1))->setText(u"1234"_s); // Warbird and Javelin differ
    // SwChanges and the caption are reset after the edit, so the later checks see only what the
    // dialog does.
    editor->SwChanges = false;
    editor->UpdateCaption();
    const SettingValues before = fieldValues(editor);
    const QString caption = editor->windowTitle();

    const bool leftOpen = runTool(editor, tool, [&way](ShipGroupDialog &dialog) {
        choose(dialog, Warbird - 1, {Javelin - 1}, AllSettings);
        if (way == u"cancel"_s)
            dialog.bCancel->click();
        else if (way == u"esc"_s)
            QTest::keyClick(dialog.List1, Qt::Key_Escape);
        else if (way == u"shift esc"_s)
            QTest::keyClick(dialog.List1, Qt::Key_Escape, Qt::ShiftModifier);
        else
            dialog.close();
    });

    QCOMPARE(leftOpen, !closes);
    QCOMPARE(fixture.prompts.shown.size(), 0);
    QCOMPARE(changedFields(before, editor), QList<int>());
    QVERIFY(!editor->SwChanges);
    QCOMPARE(editor->windowTitle(), caption);
}

QTEST_MAIN(tst_ShipCopyDialogs)
#include "tst_ShipCopyDialogs.moc"
