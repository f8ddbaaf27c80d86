/*
 * Tests the editor's clipboard Export and Import commands end to end. Each test opens a settings
 * file in a MainWindowFixture, sets the system clipboard, calls the command, and works the dialog
 * it raises from a queued callback. The command returns only after its dialog closes, so
 * whenDialogOpens must be called before the command, and its handler must close the dialog.
 * Results are read back from the clipboard, the editor's fields, its caption and change flag, and
 * the prompts the fixture recorded.
 */
#include "ClipSettingsDialog.h"
#include "EditorFixture.h"
#include "MousePointer.h"
#include "SettingField.h"

#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
// Field numbers as passed to Text1, counted from 1. AverageEnergy is a field the editor computes,
// not one imported.
constexpr int SettingName = 1;
constexpr int BombDamageLevel = 11;
constexpr int BombSafety = 17;
constexpr int WarbirdEnergy = 318;
constexpr int JavelinEnergy = 319;
constexpr int AverageEnergy = 961;

// Calls `handle` with the clipboard dialog once it has come up; `opened`
// tells whether it came up at all. The dialog must be closed by `handle`.
void whenDialogOpens(QObject *context, bool &opened,
                     const std::function<void(ClipSettingsDialog &)> &handle)
{
    // The zero-delay timer fires from the event loop the editor command runs while its dialog is
    // up. `opened` is captured by reference, so it must outlive the command call, while `handle`
    // is copied.
    QTimer::singleShot(0, context, [&opened, handle] {
        // With no modal widget, or one of another kind, `opened` stays false and the handler is
        // skipped.
        auto *dialog = qobject_cast<ClipSettingsDialog *>(QApplication::activeModalWidget());
        opened = dialog != nullptr;
        if (dialog)
            handle(*dialog);
    });
}

// Finds the confirm button by object name, since the dialog may be either kind.
QPushButton *confirmButton(ClipSettingsDialog &dialog)
{
    if (auto *button = dialog.findChild<QPushButton *>(u"bExport"_s))
        return button;
    return dialog.findChild<QPushButton *>(u"bImport"_s);
}

// Imports every setting the dialog lists; false when it did not come up.
bool importEverySetting(QObject *context, FrmSettingsEdit *editor)
{
    bool opened = false;
    whenDialogOpens(context, opened,
                    [](ClipSettingsDialog &dialog) { confirmButton(dialog)->click(); });
    editor->ImportSettingsFromClipboard();
    return opened;
}

void setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

struct EditorSnapshot {
    QStringList texts; // fields 1..1044
    QString caption;
    bool changed;

    friend bool operator==(const EditorSnapshot &, const EditorSnapshot &) = default;
};

EditorSnapshot snapshot(FrmSettingsEdit *editor)
{
    // Takes every field from 1 through FieldCount plus the caption and SwChanges, so a
    // before/after comparison catches any field written or any change mark.
    EditorSnapshot shot{{}, editor->windowTitle(), editor->SwChanges};
    for (int i = 1; i <= FieldCount; ++i)
        shot.texts.append(editor->Text1(i)->text());
    return shot;
}
} // namespace

class tst_ClipboardCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldLeaveTheClipboardAloneWhenExportIsCancelled_data();
    void shouldLeaveTheClipboardAloneWhenExportIsCancelled();
    void shouldRefuseToExportNothingAndStayOpen();
    void shouldExportEveryLineWithTheFieldsAsTyped();
    void shouldExportOnlyTheChosenLinesAndForgetTheChoice();
    void shouldTellWhyNothingCanBeImported_data();
    void shouldTellWhyNothingCanBeImported();
    void shouldWriteTheChosenValuesAsOneChange();
    void shouldMarkAndRecomputeEvenForIdenticalValues();
    void shouldChangeNothingWhenImportIsCancelled();
    void shouldImportAHugeValueWhole();
    void shouldLeaveACharacterTheFileCannotHoldForTheSaveToRefuse();
};

void tst_ClipboardCommands::shouldLeaveTheClipboardAloneWhenExportIsCancelled_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << u"cancel"_s;
    QTest::newRow("Esc") << u"escape"_s;
    QTest::newRow("close box") << u"close"_s;
}

void tst_ClipboardCommands::shouldLeaveTheClipboardAloneWhenExportIsCancelled()
{
    QFETCH(QString, how);
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    QVERIFY(editor);
    // Preset text that a cancelled export must leave in place.
    setClipboardText(u"kept as it was"_s);

    bool opened = false;
    whenDialogOpens(this, opened, [&how](ClipSettingsDialog &dialog) {
        if (how == u"cancel"_s)
            dialog.bCancel->click();
        else if (how == u"escape"_s)
            QTest::keyClick(dialog.List1, Qt::Key_Escape);
        else
            dialog.close();
    });
    editor->ExportSettingsToClipboard();

    QVERIFY(opened);
    QCOMPARE(clipboardText(), u"kept as it was"_s);
    QCOMPARE(fixture.state.ExportCancelled, 1);
    QVERIFY(fixture.prompts.shown.isEmpty());
}

void tst_ClipboardCommands::shouldRefuseToExportNothingAndStayOpen()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    QVERIFY(editor);
    setClipboardText(u"kept as it was"_s);

    bool opened = false;
    bool stayedOpen = false;
    // Confirms with nothing selected and records that the dialog stayed up. It then cancels so
    // that the command can return.
    whenDialogOpens(this, opened, [&](ClipSettingsDialog &dialog) {
        dialog.bSelectNone->click();
        confirmButton(dialog)->click();
        stayedOpen = dialog.isVisible();
        dialog.bCancel->click();
    });
    editor->ExportSettingsToClipboard();

    QVERIFY(opened);
    QVERIFY(stayedOpen);
    QCOMPARE(fixture.prompts.texts(), QStringList{u"There are no settings selected to export"_s});
    QCOMPARE(clipboardText(), u"kept as it was"_s);
}

void tst_ClipboardCommands::shouldExportEveryLineWithTheFieldsAsTyped()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    QVERIFY(editor);
    editor->Text1(BombDamageLevel)->setText(u"42"_s); // typed, not saved
    // An emptied field still exports, as its name followed by an empty value.
    editor->Text1(SettingName)->setText(QString());
    setClipboardText(u"replaced"_s);

    bool opened = false;
    bool busyWhileOpen = true;
    QString counter;
    whenDialogOpens(this, opened, [&](ClipSettingsDialog &dialog) {
        busyWhileOpen = MousePointer::isBusy();
        dialog.bSelectNone->click();
        // Select None followed by Select All must bring the counter back to the full 960.
        dialog.bSelectAll->click();
        counter = dialog.Label1->text();
        confirmButton(dialog)->click();
    });
    editor->ExportSettingsToClipboard();

    QVERIFY(opened);
    QVERIFY(!busyWhileOpen);
    QCOMPARE(counter, u"Selected: 960/960"_s);
    const QString text = clipboardText();
    QVERIFY(text.endsWith(u"\r\n"_s));
    // Every line, the last one included, ends in CRLF. Dropping the final CRLF first keeps split
    // from adding an empty trailing line.
    const QStringList lines = text.chopped(2).split(u"\r\n"_s);
    QCOMPARE(lines.size(), 960);
    QCOMPARE(lines[0], u"Notes:SettingName:"_s);
    QCOMPARE(lines[BombDamageLevel - 1], u"Bomb:BombDamageLevel:42"_s);
    QCOMPARE(lines[285], u"Warbird:InitialEnergy:1000"_s);
    QCOMPARE(lines[959], u"+Maker:Maker:"_s);
    QVERIFY(fixture.prompts.shown.isEmpty());
    QVERIFY(!MousePointer::isBusy());
    QVERIFY(editor->SwChanges); // from the typing; the export changes nothing
    QCOMPARE(editor->Text1(BombDamageLevel)->text(), u"42"_s);
}

void tst_ClipboardCommands::shouldExportOnlyTheChosenLinesAndForgetTheChoice()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    QVERIFY(editor);

    bool opened = false;
    whenDialogOpens(this, opened, [](ClipSettingsDialog &dialog) {
        dialog.bSelectNone->click();
        // Safety is chosen before Damage Level, yet the clipboard lists Damage Level first, so
        // lines follow list order, not the order of choosing.
        dialog.List1->item(BombSafety - 1)->setSelected(true);
        dialog.List1->item(BombDamageLevel - 1)->setSelected(true);
        confirmButton(dialog)->click();
    });
    editor->ExportSettingsToClipboard();
    QVERIFY(opened);
    QCOMPARE(clipboardText(), u"Bomb:BombDamageLevel:750\r\nBomb:BombSafety:1\r\n"_s);

    QString counter;
    // The second export opens with all 960 rows selected again, so the earlier choice was not
    // kept.
    whenDialogOpens(this, opened, [&counter](ClipSettingsDialog &dialog) {
        counter = dialog.Label1->text();
        dialog.bCancel->click();
    });
    editor->ExportSettingsToClipboard();
    QVERIFY(opened);
    QCOMPARE(counter, u"Selected: 960/960"_s);
}

void tst_ClipboardCommands::shouldTellWhyNothingCanBeImported_data()
{
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    const int information = int(PromptIcon::Information);
    QTest::newRow("no text") << false << QString() << u"Clipboard does not contain text"_s
                             << information;
    QTest::newRow("empty text") << true << QString() << u"Clipboard does not contain text"_s
                                << information;
    // None of the three lines is taken as a setting, so the message comes before any dialog.
    QTest::newRow("no setting") << true
                                << u"Bomb:Nothing:1\r\n\tBomb:BombSafety:0\r\nBomb:BombSafety"_s
                                << u"Clipboard does not contain valid settings to import"_s
                                << information;
    // One character past LongestSettingValue is refused with a Critical prompt that names the
    // setting and the limit, and the whole import stops.
    QTest::newRow("a value longer than a field takes")
        << true
        << u"Bomb:BombSafety:0\r\nNotes:SettingName:"_s + QString(LongestSettingValue + 1, u'x')
        << u"Value of Notes:SettingName is longer than 1048576 characters\r\n\r\nImport cancelled"_s
        << int(PromptIcon::Critical);
}

void tst_ClipboardCommands::shouldTellWhyNothingCanBeImported()
{
    QFETCH(bool, hasText);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, icon);
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    QVERIFY(editor);
    const EditorSnapshot before = snapshot(editor);
    if (hasText) {
        setClipboardText(text);
    } else {
        // The clipboard then holds only image data and no text. QClipboard takes ownership of the
        // QMimeData.
        auto *picture = new QMimeData;
        picture->setData(u"image/png"_s, QByteArray("\x89PNG"));
        QGuiApplication::clipboard()->setMimeData(picture);
    }

    bool opened = false;
    whenDialogOpens(this, opened, [](ClipSettingsDialog &dialog) { dialog.bCancel->click(); });
    editor->ImportSettingsFromClipboard();
    // Gives any dialog the command queued a chance to come up, so a false `opened` means no dialog
    // was raised.
    QCoreApplication::processEvents(); // lets a stray dialog show itself

    QVERIFY(!opened);
    QCOMPARE(fixture.prompts.shown.size(), 1);
    QCOMPARE(int(fixture.prompts.shown[0].icon), icon);
    QCOMPARE(fixture.prompts.shown[0].title, u"Tavrin"_s);
    QCOMPARE(fixture.prompts.shown[0].text, message);
    // The prompt was raised with the normal pointer, and no busy pointer is left behind.
    QVERIFY(!fixture.prompts.shown[0].pointerBusy);
    QVERIFY(!MousePointer::isBusy());
    QVERIFY(snapshot(editor) == before);
}

void tst_ClipboardCommands::shouldWriteTheChosenValuesAsOneChange()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    QVERIFY(editor);
    // Lines ended as other desktops and programs end them.
    setClipboardText(u"Bomb:BombDamageLevel:1:0:0:remark\n"
                     "Javelin:InitialEnergy:2000:*\r\n"
                     "Bomb:BombSafety:0\r"
                     "Bomb:BombDamageLevel:not a number at all\n"
                     "Notes:SettingName:skipped"_s);

    bool opened = false;
    bool busyWhileOpen = true;
    QStringList lines;
    whenDialogOpens(this, opened, [&](ClipSettingsDialog &dialog) {
        busyWhileOpen = MousePointer::isBusy();
        for (int row = 0; row < dialog.List1->count(); ++row)
            lines.append(dialog.List1->item(row)->text());
        // Row 4 is the Notes line, so its value is not written and SettingName keeps its empty
        // text.
        dialog.List1->item(4)->setSelected(false);
        confirmButton(dialog)->click();
    });
    editor->ImportSettingsFromClipboard();

    QVERIFY(opened);
    QVERIFY(!busyWhileOpen);
    // Each row shows only setting and value, so ":0:0:remark" and ":*" after the value are
    // dropped. Both Damage Level lines are listed.
    QCOMPARE(lines,
             (QStringList{u"Bomb:BombDamageLevel:1"_s, u"Javelin:InitialEnergy:2000"_s,
                          u"Bomb:BombSafety:0"_s, u"Bomb:BombDamageLevel:not a number at all"_s,
                          u"Notes:SettingName:skipped"_s}));
    // The later line of the same setting wins; values are not checked.
    QCOMPARE(editor->Text1(BombDamageLevel)->text(), u"not a number at all"_s);
    QCOMPARE(editor->Text1(JavelinEnergy)->text(), u"2000"_s);
    QCOMPARE(editor->Text1(BombSafety)->text(), u"0"_s);
    QCOMPARE(editor->Text1(SettingName)->text(), QString());
    // The average is recomputed after the import, here with Javelin at 2000.
    QCOMPARE(editor->Text1(AverageEnergy)->text(), u"1125"_s);
    QVERIFY(editor->SwChanges);
    // SwLoading is off again after the import, so later typing is marked as a change.
    QVERIFY(!editor->SwLoading);
    QVERIFY(editor->windowTitle().endsWith(u" *"_s));
    QVERIFY(fixture.prompts.shown.isEmpty());
    QVERIFY(!MousePointer::isBusy());
}

void tst_ClipboardCommands::shouldMarkAndRecomputeEvenForIdenticalValues()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    QVERIFY(editor);
    // A stale average shows whether the whole average page was recomputed.
    editor->SwLoading = true;
    // Written while SwLoading is set, so the stale text is not itself marked as a change, as the
    // check below confirms.
    editor->Text1(AverageEnergy)->setText(u"stale"_s);
    editor->SwLoading = false;
    QVERIFY(!editor->SwChanges);
    setClipboardText(u"Warbird:InitialEnergy:1000\r\n"_s);

    // Importing Warbird's existing 1000 must still mark the editor changed and recompute the
    // average over the stale text.
    QVERIFY(importEverySetting(this, editor));
    QCOMPARE(editor->Text1(WarbirdEnergy)->text(), u"1000"_s);
    QCOMPARE(editor->Text1(AverageEnergy)->text(), u"1000"_s);
    QVERIFY(editor->SwChanges);
    QVERIFY(editor->windowTitle().endsWith(u" *"_s));
}

void tst_ClipboardCommands::shouldChangeNothingWhenImportIsCancelled()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    QVERIFY(editor);
    const EditorSnapshot before = snapshot(editor);
    setClipboardText(u"Bomb:BombDamageLevel:1\r\nWarbird:InitialEnergy:9000"_s);

    bool opened = false;
    whenDialogOpens(this, opened, [](ClipSettingsDialog &dialog) {
        QTest::keyClick(dialog.List1, Qt::Key_Escape);
    });
    editor->ImportSettingsFromClipboard();

    QVERIFY(opened);
    // The cancelled import leaves every field, the caption and SwChanges as they were.
    QCOMPARE(fixture.state.ImportCancelled, 1);
    QVERIFY(snapshot(editor) == before);
    QVERIFY(fixture.prompts.shown.isEmpty());
}

void tst_ClipboardCommands::shouldImportAHugeValueWhole()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    QVERIFY(editor);
    // 100000 characters, far over the 1000-character cut in the dialog's list but within a field's
    // limit.
    const QString huge(100000, u'x');
    setClipboardText(u"Notes:SettingName:"_s + huge + u"\n"_s);

    bool opened = false;
    QString listed;
    whenDialogOpens(this, opened, [&listed](ClipSettingsDialog &dialog) {
        listed = dialog.List1->item(0)->text();
        confirmButton(dialog)->click();
    });
    editor->ImportSettingsFromClipboard();

    QVERIFY(opened);
    QVERIFY(listed.endsWith(u"x..."_s)); // shortened in the list only
    // The field gets all 100000 characters, not the shortened row text.
    QCOMPARE(editor->Text1(SettingName)->text(), huge);
    QVERIFY(!MousePointer::isBusy());
}

void tst_ClipboardCommands::shouldLeaveACharacterTheFileCannotHoldForTheSaveToRefuse()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    QVERIFY(editor);
    // The file's bytes before the import, to show that the refused save writes nothing.
    const QByteArray saved = FileBytes(fixture.path(u"zone.set"_s));
    // The import takes both é and €; only the save checks what the file can hold.
    setClipboardText(u"Notes:SettingName:x\u00e9\u20acy\r\n"_s);

    QVERIFY(importEverySetting(this, editor));
    QCOMPARE(editor->Text1(SettingName)->text(), u"x\u00e9\u20acy"_s);

    // The save returns "Wrong value", and its message names only '€', so 'é' is not the character
    // refused.
    QCOMPARE(editor->SaveFile(), u"Wrong value"_s);
    QCOMPARE(
        fixture.prompts.texts(),
        QStringList{u"Wrong value for Notes:SettingName\r\n\r\nValue can not contain '\u20ac'"_s});
    QCOMPARE(FileBytes(fixture.path(u"zone.set"_s)), saved);
    // The editor stays marked changed, since nothing was saved.
    QVERIFY(editor->SwChanges);
}

QTEST_MAIN(tst_ClipboardCommands)
#include "tst_ClipboardCommands.moc"
