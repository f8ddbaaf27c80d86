/*
 * Drives the editor's save commands through MainWindowFixture and reads back the bytes on disk to
 * see what was written. The fixture's prompts record every message, notice and Save As request,
 * and answer from queues that each test fills beforehand. A typical test opens an editor on
 * zone.set, changes fields through Text1, and then triggers Save, Save As, the close question or
 * Ctrl+S. It then compares the file, the title, SwChanges, strFile and the recent-files list with
 * what that command should leave behind. The validation cases check that only the first bad value
 * is reported, on the page that holds it, and that nothing is written. The last two tests use the
 * real FrmMessage and QtPrompts, time the notice and read the real message box.
 */
#include "EditorFixture.h"
#include "FrmMessage.h"
#include "MousePointer.h"
#include "QtPrompts.h"
#include "SettingField.h"
#include "SettingsFileWriter.h"
#include "WhenModal.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Indexes into the catalogue's MasterSettings, which Text1 also uses. The trailing comments give
// the page that shows each field and the Min..Max range the tests rely on.
constexpr int SettingName = 1;      // general page 1, text
constexpr int BombDamageLevel = 11; // general page 1, no range
constexpr int BombSafety = 17;      // general page 1, 0..1
constexpr int RewardPoints = 173;   // general page 2, -500..1000
constexpr int WarbirdEnergy = 318;  // Warbird, no range
constexpr int WarbirdCloak = 406;   // Warbird, 0..2
constexpr int SpiderCloak = 408;    // Spider, 0..2
constexpr int JavelinStealth = 415; // Javelin, 0..2; after every setting that fails below

const QByteArray Junk = "not what the fields hold\r\n"_ba;

// What a window does with its file, one step of a scenario.
enum Step { Save, SaveAs, CloseWithYes, Reload };

// Builds the name the editor's messages use for a setting: its Section and Key joined by a colon,
// so section S with key K gives S:K.
QString nameOf(int index)
{
    const MasterSetting &entry = TestCatalogue().MasterSettings[index];
    return entry.Section + u':' + entry.Key;
}

// The values as the editor's fields hold them.
SettingValues fieldValues(FrmSettingsEdit *editor)
{
    // Only indexes 1 through SettingCount are filled, the one-based numbering of Text1 and the
    // constants; whatever EmptySettingValues puts at 0 stays as it is.
    SettingValues values = EmptySettingValues();
    for (int i = 1; i <= SettingCount; ++i)
        values[i] = editor->Text1(i)->text();
    return values;
}

// Gives the bytes a save should produce from the fields as they stand now, so that output on disk
// is compared with SettingsFileBytes rather than with a fixed file.
QByteArray expectedBytes(FrmSettingsEdit *editor)
{
    return SettingsFileBytes(fieldValues(editor), TestCatalogue());
}

// Stops the whole run with qFatal if the file cannot be opened or takes fewer bytes than given,
// because every later comparison would then be meaningless.
void replaceFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Clicks the page button with this object name, such as bShark or bPag1, so that a different page
// is showing before the save.
void showPage(FrmSettingsEdit *editor, const QString &button)
{
    editor->findChild<QPushButton *>(button)->click();
}

// Start of the message for a failed open: the path, then a blank line in CRLF form. The
// description after it comes from the system, so the tests only check that it is not empty.
QString openingError(const QString &path)
{
    return u"Error opening file: "_s + path + u"\r\n\r\n"_s;
}

} // namespace

class tst_SaveCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void shouldWriteTheFieldsAndNotifyOnSave_data();
    void shouldWriteTheFieldsAndNotifyOnSave();
    void shouldStopAtTheFirstBadValueOnItsPage_data();
    void shouldStopAtTheFirstBadValueOnItsPage();
    void shouldWriteBackTheLinesThatSetNoSetting_data();
    void shouldWriteBackTheLinesThatSetNoSetting();
    void shouldChangeNothingWhenSaveAsIsCancelled();
    void shouldTakeTheNewPathAfterSaveAs();
    void shouldKeepPathAndRecentListWhenSaveAsFindsABadValue();
    void shouldReportAFileThatCannotBeOpened_data();
    void shouldReportAFileThatCannotBeOpened();
    void shouldStayOpenWhenTheSaveOfTheCloseQuestionFails();
    void shouldCloseAfterTheSaveOfTheCloseQuestion();
    void shouldNameTheSavedFileAndCloseItself_data();
    void shouldNameTheSavedFileAndCloseItself();
    void shouldFocusTheBadFieldAfterTheRealMessageAndSaveBehindTheRealNotice();
};

void tst_SaveCommands::initTestCase()
{
    // Keeps dialogs as Qt widgets rather than native ones, so that any dialog a real prompt opens
    // stays within Qt's reach in the tests.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_SaveCommands::shouldWriteTheFieldsAndNotifyOnSave_data()
{
    QTest::addColumn<bool>("byShortcut");
    QTest::addColumn<bool>("changed");
    QTest::newRow("menu, changed") << false << true;
    QTest::newRow("Ctrl+S in a field, changed") << true << true;
    // Even without a change the save runs and writes, so the Junk on disk is still replaced by the
    // expected bytes.
    QTest::newRow("menu, no change") << false << false;
}

void tst_SaveCommands::shouldWriteTheFieldsAndNotifyOnSave()
{
    QFETCH(bool, byShortcut);
    QFETCH(bool, changed);
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const QString path = fixture.path(u"zone.set"_s);
    // Read before the save, so the end of the test can show that recent.dat was not rewritten.
    const QByteArray recentList = FileBytes(fixture.path(u"recent.dat"_s));
    // The file on disk differs from the fields, so only a real write can match.
    replaceFile(path, Junk);
    if (changed) {
        editor->Text1(RewardPoints)->setText(u"-500"_s);
        editor->Text1(WarbirdEnergy)->setText(u" 12 "_s); // written as it stands
        // Editing a field marks the window as changed, which shows as the trailing " *" in its
        // title.
        QCOMPARE(editor->windowTitle(), path + u" *"_s);
    }

    if (byShortcut) {
        // The shortcut goes to a focused line edit, so Ctrl+S must reach the save command from
        // inside a field.
        editor->Text1(BombSafety)->setFocus();
        QTest::keyClick(editor->Text1(BombSafety), Qt::Key_S, Qt::ControlModifier);
    } else {
        fixture.window->mSavefile->trigger();
    }

    QCOMPARE(FileBytes(path), expectedBytes(editor));
    // A good save shows no message; its only output is the single notice naming the saved path.
    QCOMPARE(fixture.prompts.texts(), QStringList());
    QCOMPARE(fixture.prompts.notices, QStringList{path});
    QVERIFY(!editor->SwChanges);
    QCOMPARE(editor->windowTitle(), path);
    QCOMPARE(editor->strFile, path);
    // The busy pointer must be off again once saving ends.
    QVERIFY(!MousePointer::isBusy());
    // A plain save leaves the recent-files list alone.
    QCOMPARE(fixture.window->RecentFiles().entries(), QStringList{path});
    QCOMPARE(FileBytes(fixture.path(u"recent.dat"_s)), recentList);
}

void tst_SaveCommands::shouldStopAtTheFirstBadValueOnItsPage_data()
{
    QTest::addColumn<QString>("shownPage");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("pageCode");

    // Each row puts one bad value into a field and first shows the page named by shownPage.
    // pageCode is the PagAct the editor must switch to so the field becomes visible: as these rows
    // pair them, general page 1 gives 1, page 2 gives 2, Warbird gives 4 and Spider gives 6.
    QTest::newRow("general above max while a ship page shows")
        << u"bShark"_s << BombSafety << u"2"_s
        << u"Wrong value for "_s + nameOf(BombSafety) + u"\r\n\r\nMax value is 1"_s
        << u"Wrong value"_s << 1;
    QTest::newRow("general below min on another general page")
        << u"bPag1"_s << RewardPoints << u"-501"_s
        << u"Wrong value for "_s + nameOf(RewardPoints) + u"\r\n\r\nMin value is -500"_s
        << u"Wrong value"_s << 2;
    QTest::newRow("ship above max while a general page shows")
        << u"bPag3"_s << SpiderCloak << u"3"_s
        << u"Wrong value for "_s + nameOf(SpiderCloak) + u"\r\n\r\nMax value is 2"_s
        << u"Wrong value"_s << 6;
    // An empty ship field gets its own message and the status Empty field rather than Wrong value.
    QTest::newRow("ship empty on the average page")
        << u"bAverageShip"_s << WarbirdEnergy << QString()
        << u"Field is empty: "_s + nameOf(WarbirdEnergy) << u"Empty field"_s << 4;
    // A ship field must be wholly numeric, so 12-3 fails; WarbirdEnergy has no range, so the
    // numeric check is the only one it meets.
    QTest::newRow("ship not numeric on its own page")
        << u"bWarbird"_s << WarbirdEnergy << u"12-3"_s
        << u"Wrong value for "_s + nameOf(WarbirdEnergy) + u"\r\n\r\nValue is not numeric"_s
        << u"Wrong value"_s << 4;
    // The LF row and the CR row share this message: either kind of line break gives the same text.
    const QString lineBreaks = u"Wrong value for "_s + nameOf(SettingName) +
                               u"\r\n\r\nValue can not contain line breaks"_s;
    QTest::newRow("LF in a text setting")
        << u"bShark"_s << SettingName << u"first\nsecond"_s << lineBreaks << u"Wrong value"_s << 1;
    QTest::newRow("CR in a text setting")
        << u"bPag2"_s << SettingName << u"first\r"_s << lineBreaks << u"Wrong value"_s << 1;
    // The euro sign lies outside Latin-1, and the message quotes the offending character itself.
    QTest::newRow("beyond Latin-1 in a general number")
        << u"bPag1"_s << RewardPoints << u"5\u20ac"_s
        << u"Wrong value for "_s + nameOf(RewardPoints) +
               u"\r\n\r\nValue can not contain '\u20ac'"_s
        << u"Wrong value"_s << 2;
}

void tst_SaveCommands::shouldStopAtTheFirstBadValueOnItsPage()
{
    QFETCH(QString, shownPage);
    QFETCH(int, setting);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(QString, status);
    QFETCH(int, pageCode);
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const QString path = fixture.path(u"zone.set"_s);
    const QByteArray before = FileBytes(path);
    editor->Text1(setting)->setText(value);
    editor->Text1(JavelinStealth)->setText(u"9"_s); // a later bad value is not looked at
    showPage(editor, shownPage);

    // SaveFile returns the status for the failure, either Wrong value or Empty field in these
    // rows.
    QCOMPARE(editor->SaveFile(), status);

    QCOMPARE(fixture.prompts.texts(), QStringList{message});
    // Each Shown entry keeps a prompt's title and icon, and whether the busy pointer was on when
    // it appeared; it must be off while the error shows.
    const ScriptedPrompts::Shown &shown = fixture.prompts.shown.first();
    QCOMPARE(shown.title, u"Tavrin"_s);
    QCOMPARE(shown.icon, PromptIcon::Critical);
    QVERIFY(!shown.pointerBusy);
    QCOMPARE(editor->PagAct, pageCode);
    // The editor switches to the failing page, focuses the bad field and records its index in
    // Text1_SelectedIndex.
    QVERIFY(editor->Text1(setting)->isVisible());
    QCOMPARE(QApplication::focusWidget(), editor->Text1(setting));
    QCOMPARE(editor->Text1_SelectedIndex, setting);
    // Nothing is written, and the window stays marked as changed.
    QCOMPARE(FileBytes(path), before);
    QVERIFY(editor->SwChanges);
    QCOMPARE(editor->windowTitle(), path + u" *"_s);
    QVERIFY(fixture.prompts.notices.isEmpty());
}

void tst_SaveCommands::shouldWriteBackTheLinesThatSetNoSetting_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("Save") << QList<int>{Save};
    // Reloading the saved file and saving it again checks that the kept lines survive a round trip
    // through the editor's own output.
    QTest::newRow("Save, reload the file saved, Save again") << QList<int>{Save, Reload, Save};
    QTest::newRow("Save As") << QList<int>{SaveAs};
    QTest::newRow("the close question's Yes") << QList<int>{CloseWithYes};
}

void tst_SaveCommands::shouldWriteBackTheLinesThatSetNoSetting()
{
    QFETCH(QList<int>, steps);
    MainWindowFixture fixture;
    const QString path = fixture.path(u"zone.set"_s);
    // Another server's setting, a misspelt section and key, a line without a
    // colon and one of Latin-1 bytes, at the top and in the middle.
    const QByteArray settings =
        FileBytes(WriteSettingsFileFixture(fixture.folder.path(), u"zone.set"_s, DefaultValues()));
    // Splits just after the first CRLF at or past the halfway point, so the extra lines land
    // between real settings. For example, in 1000 bytes whose first CRLF from 500 on starts at
    // 510, middle is 512.
    const qsizetype middle = settings.indexOf("\r\n", settings.size() / 2) + 2;
    // The first line ends in a bare LF, and the Weasel line ends in a bare CR before Owner, so
    // both odd line endings are read.
    replaceFile(path, "PacketLoss:C2SNegativeKickOutPercent:0:0:1000:Kicks\n"_ba +
                          settings.first(middle) +
                          "Note:SettingName:Zone\r\nWeasel:BulletFirtFireEnergy:10:*\r"
                          "Owner\r\nMisc:Gr\xfc\xdf:caf\xe9\r\n"_ba +
                          settings.sliced(middle));
    // What the save must append after the settings: the same lines in their original order, each
    // now ending in CRLF, with the Latin-1 bytes unchanged.
    const QByteArray kept = "PacketLoss:C2SNegativeKickOutPercent:0:0:1000:Kicks\r\n"
                            "Note:SettingName:Zone\r\nWeasel:BulletFirtFireEnergy:10:*\r\n"
                            "Owner\r\nMisc:Gr\xfc\xdf:caf\xe9\r\n"_ba;
    QCOMPARE(fixture.window->OpenEditor(path), QString());
    // An empty result from OpenEditor means the file opened; the test then takes the active
    // editor.
    FrmSettingsEdit *editor = fixture.window->Editors[fixture.window->ActiveEditor];

    QString target = path;
    QByteArray expected;
    for (int step : steps) {
        // Each step flips BombSafety between 0 and 1, so there is always a change to save and each
        // step's expected bytes differ from the last.
        editor->Text1(BombSafety)
            ->setText(editor->Text1(BombSafety)->text() == u"0" ? u"1"_s : u"0"_s);
        // The expected output is rebuilt at every step: the settings as the fields now hold them,
        // followed by the kept lines.
        expected = expectedBytes(editor) + kept;
        switch (step) {
        case Save:
            fixture.window->mSavefile->trigger();
            break;
        case SaveAs:
            target = fixture.path(u"copy.set"_s);
            // Queued answer for the Save As dialog: accepted, the target path and filter index 1.
            fixture.prompts.saveResults.enqueue({true, target, 1});
            fixture.window->mSaveFileAs->trigger();
            break;
        case CloseWithYes:
            // Answering Yes to the close question saves before the window closes.
            fixture.prompts.answers.enqueue(PromptAnswer::Yes);
            fixture.window->mClose->trigger();
            break;
        case Reload:
            // A Yes is queued for the prompt that reopening an open path raises; the editor then
            // holds what the previous Save wrote.
            fixture.prompts.answers.enqueue(PromptAnswer::Yes);
            QCOMPARE(fixture.window->OpenEditor(path), QString());
            break;
        }
    }

    QCOMPARE(FileBytes(target), expected);
    // Only the last notice is checked, because a row with several saves produces one notice per
    // save.
    QCOMPARE(fixture.prompts.notices.last(), target);
    QVERIFY(fixture.prompts.unexpected.isEmpty());
}

void tst_SaveCommands::shouldChangeNothingWhenSaveAsIsCancelled()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const QString path = fixture.path(u"zone.set"_s);
    const QByteArray before = FileBytes(path);
    const QByteArray recentList = FileBytes(fixture.path(u"recent.dat"_s));
    editor->Text1(BombSafety)->setText(u"0"_s);

    // Nothing is queued in saveResults, so this request is the cancelled case.
    fixture.window->mSaveFileAs->trigger();

    QCOMPARE(fixture.prompts.saveRequests.size(), 1);
    QCOMPARE(fixture.prompts.saveRequests.first().title, u"Save As"_s);
    // A window that has never been saved through Save As starts the dialog with no file name, in
    // the fixture folder.
    QCOMPARE(fixture.prompts.saveRequests.first().fileName, QString());
    QCOMPARE(fixture.prompts.saveRequests.first().folder, fixture.folder.path());
    QCOMPARE(fixture.prompts.texts(), QStringList());
    QVERIFY(fixture.prompts.notices.isEmpty());
    QCOMPARE(editor->strFile, path);
    QCOMPARE(editor->windowTitle(), path + u" *"_s);
    QCOMPARE(FileBytes(path), before);
    QCOMPARE(fixture.window->RecentFiles().entries(), QStringList{path});
    QCOMPARE(FileBytes(fixture.path(u"recent.dat"_s)), recentList);
}

void tst_SaveCommands::shouldTakeTheNewPathAfterSaveAs()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    FrmSettingsEdit *other = fixture.open(DefaultValues(), u"other.set"_s);
    const QString path = fixture.path(u"zone.set"_s);
    const QString otherPath = fixture.path(u"other.set"_s);
    const QString newPath = fixture.path(u"Copy Of Zone.set"_s);
    const QByteArray before = FileBytes(path);
    // activateEditor brings zone.set's window forward again after other.set was opened, so the
    // edit and the Save As apply to it.
    fixture.window->activateEditor(editor->NumEditor);
    editor->Text1(BombSafety)->setText(u"0"_s);

    // Filter index 2 is returned, so the next request can show that the dialog remembered it.
    fixture.prompts.saveResults.enqueue({true, newPath, 2});
    fixture.window->mSaveFileAs->trigger();

    QCOMPARE(FileBytes(newPath), expectedBytes(editor));
    QCOMPARE(FileBytes(path), before);
    QCOMPARE(fixture.prompts.texts(), QStringList());
    QCOMPARE(fixture.prompts.notices, QStringList{newPath});
    QCOMPARE(editor->strFile, newPath);
    QCOMPARE(editor->windowTitle(), newPath);
    QVERIFY(!editor->SwChanges);
    // Save As puts the new path at the head of the recent list, ahead of the files opened earlier,
    // which keep their newest-first order.
    QCOMPARE(fixture.window->RecentFiles().entries(), (QStringList{newPath, otherPath, path}));
    // m_reciente holds the menu actions; the first one carries the &1 accelerator before its path.
    QCOMPARE(fixture.window->m_reciente.first()->text(), u"&1 "_s + newPath);
    // recent.dat is rewritten as Latin-1 lines ending in CRLF, in the same order as the list.
    QCOMPARE(FileBytes(fixture.path(u"recent.dat"_s)),
             (newPath + u"\r\n"_s + otherPath + u"\r\n"_s + path + u"\r\n"_s).toLatin1());

    // The next Save As of this window starts from what its dialog kept; the
    // other window's dialog kept nothing.
    fixture.window->mSaveFileAs->trigger();
    QCOMPARE(fixture.prompts.saveRequests.size(), 2);
    QCOMPARE(fixture.prompts.saveRequests.last().fileName, newPath);
    QCOMPARE(fixture.prompts.saveRequests.last().filterIndex, 2);
    fixture.window->activateEditor(other->NumEditor);
    fixture.window->mSaveFileAs->trigger();
    QCOMPARE(fixture.prompts.saveRequests.size(), 3);
    QCOMPARE(fixture.prompts.saveRequests.last().fileName, QString());
}

void tst_SaveCommands::shouldKeepPathAndRecentListWhenSaveAsFindsABadValue()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const QString path = fixture.path(u"zone.set"_s);
    const QString newPath = fixture.path(u"copy.set"_s);
    const QByteArray recentList = FileBytes(fixture.path(u"recent.dat"_s));
    // 3 is above WarbirdCloak's Max of 2, so validation fails during Save As.
    editor->Text1(WarbirdCloak)->setText(u"3"_s);

    fixture.prompts.saveResults.enqueue({true, newPath, 1});
    fixture.window->mSaveFileAs->trigger();

    QCOMPARE(fixture.prompts.texts(), QStringList{u"Wrong value for "_s + nameOf(WarbirdCloak) +
                                                  u"\r\n\r\nMax value is 2"_s});
    QCOMPARE(QApplication::focusWidget(), editor->Text1(WarbirdCloak));
    // The chosen file is never created, and the window keeps its old path, its change marker and
    // the recent list.
    QVERIFY(!QFile::exists(newPath));
    QVERIFY(fixture.prompts.notices.isEmpty());
    QCOMPARE(editor->strFile, path);
    QCOMPARE(editor->windowTitle(), path + u" *"_s);
    QCOMPARE(fixture.window->RecentFiles().entries(), QStringList{path});
    QCOMPARE(FileBytes(fixture.path(u"recent.dat"_s)), recentList);
}

void tst_SaveCommands::shouldReportAFileThatCannotBeOpened_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QString>("target"); // relative to the fixture folder
    QTest::addColumn<bool>("folderAtTarget");
    QTest::newRow("Save As into a missing folder") << true << u"missing/zone.set"_s << false;
    QTest::newRow("Save As onto a folder") << true << u"folder.set"_s << true;
    QTest::newRow("Save onto its file replaced by a folder") << false << u"zone.set"_s << true;
}

void tst_SaveCommands::shouldReportAFileThatCannotBeOpened()
{
    QFETCH(bool, saveAs);
    QFETCH(QString, target);
    QFETCH(bool, folderAtTarget);
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const QString path = fixture.path(u"zone.set"_s);
    const QString targetPath = fixture.path(target);
    const QByteArray recentList = FileBytes(fixture.path(u"recent.dat"_s));
    // The file at the target, if any, is removed, and a folder is made under the same name so that
    // opening it for writing fails.
    if (folderAtTarget) {
        QFile::remove(targetPath);
        QVERIFY(QDir(fixture.folder.path()).mkdir(target));
    }
    editor->Text1(BombSafety)->setText(u"0"_s);

    QString status;
    if (saveAs) {
        fixture.prompts.saveResults.enqueue({true, targetPath, 1});
        fixture.window->mSaveFileAs->trigger();
    } else {
        // Save is called on the editor directly so that its returned status can be compared with
        // the message.
        status = editor->SaveFile();
    }

    QCOMPARE(fixture.prompts.shown.size(), 1);
    const ScriptedPrompts::Shown &shown = fixture.prompts.shown.first();
    QCOMPARE(shown.icon, PromptIcon::Critical);
    QVERIFY(!shown.pointerBusy);
    // The message must begin with openingError for the target path. The rest is the error
    // description, which must not be empty and which, for a plain Save, is also the status
    // returned.
    QVERIFY2(shown.text.startsWith(openingError(targetPath)), qPrintable(shown.text));
    const QString description = shown.text.mid(openingError(targetPath).size());
    QVERIFY(!description.isEmpty());
    if (!saveAs)
        QCOMPARE(status, description);
    QVERIFY(fixture.prompts.notices.isEmpty());
    QVERIFY(editor->SwChanges);
    QCOMPARE(editor->strFile, path);
    QCOMPARE(editor->windowTitle(), path + u" *"_s);
    // Nothing is created at the target: a folder stays a folder, and a missing path stays missing.
    QCOMPARE(QFileInfo(targetPath).isDir(), folderAtTarget);
    QCOMPARE(QFileInfo::exists(targetPath), folderAtTarget);
    QCOMPARE(fixture.window->RecentFiles().entries(), QStringList{path});
    QCOMPARE(FileBytes(fixture.path(u"recent.dat"_s)), recentList);
}

void tst_SaveCommands::shouldStayOpenWhenTheSaveOfTheCloseQuestionFails()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const QString path = fixture.path(u"zone.set"_s);
    const QByteArray before = FileBytes(path);
    // 7 is above BombSafety's Max of 1, so the save that the close question asks for fails.
    editor->Text1(BombSafety)->setText(u"7"_s);

    fixture.prompts.answers.enqueue(PromptAnswer::Yes);
    fixture.window->mClose->trigger();

    // The close question comes first, then the validation message for the bad value.
    QCOMPARE(
        fixture.prompts.texts(),
        (QStringList{u"File not saved\r\n\r\nDo you want to save changes for file "_s + path + u'?',
                     u"Wrong value for "_s + nameOf(BombSafety) + u"\r\n\r\nMax value is 1"_s}));
    // The close is marked as cancelled: the window stays open with Save still enabled and the bad
    // field focused.
    QVERIFY(fixture.window->SwCloseCancelled);
    QCOMPARE(fixture.window->OpenEditors, 1);
    QVERIFY(editor->isVisible());
    QVERIFY(fixture.window->mSavefile->isEnabled());
    QCOMPARE(QApplication::focusWidget(), editor->Text1(BombSafety));
    QCOMPARE(FileBytes(path), before);
    QCOMPARE(editor->windowTitle(), path + u" *"_s);
}

void tst_SaveCommands::shouldCloseAfterTheSaveOfTheCloseQuestion()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const QString path = fixture.path(u"zone.set"_s);
    editor->Text1(BombSafety)->setText(u"0"_s);
    const QByteArray expected = expectedBytes(editor);

    fixture.prompts.answers.enqueue(PromptAnswer::Yes);
    fixture.window->mClose->trigger();

    // Only the close question is a message; the saved notice is recorded in notices, not in texts.
    QCOMPARE(fixture.prompts.texts().size(), 1);
    QCOMPARE(fixture.prompts.notices, QStringList{path});
    QCOMPARE(FileBytes(path), expected);
    QVERIFY(!fixture.window->SwCloseCancelled);
    // With its only editor closed, the window disables Save.
    QCOMPARE(fixture.window->OpenEditors, 0);
    QVERIFY(!fixture.window->mSavefile->isEnabled());
}

void tst_SaveCommands::shouldNameTheSavedFileAndCloseItself_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("wider");
    // wider names the label whose width sets the window's width: the caption for a short path, the
    // path label for a long one.
    QTest::newRow("short path: the caption decides") << u"C:\\a.set"_s << u"lMessage1"_s;
    QTest::newRow("long path: the path decides")
        << u"C:\\Subspace\\Zones\\Trench Wars\\settings\\server.set"_s << u"lMessage2"_s;
    // A 200-character folder name makes the notice wider than the 1024-pixel screen.
    QTest::newRow("wider than the screen")
        << u"C:\\"_s + QString(200, u'W') + u"\\server.set"_s << u"lMessage2"_s;
}

void tst_SaveCommands::shouldNameTheSavedFileAndCloseItself()
{
    QFETCH(QString, path);
    QFETCH(QString, wider);
    // The last two values give a 1024 by 768 screen, whose centre, 512 by 384, the checks below
    // use.
    const ScreenMetrics screen{15, 15, 1024, 768};
    FrmMessage notice(screen, path);

    QString title;
    QString caption1;
    QString caption2;
    QRect frame;
    QRect client;
    QPoint at1;
    QPoint at2;
    int deciderLeft = 0;
    int deciderWidth = 0;
    bool labelsFitTheirText = false;
    bool modal = false;
    bool buttons = true;
    // exec runs the notice's own modal loop, so its state is read by a timer that fires 200 ms in,
    // while the notice is still showing.
    QTimer::singleShot(200, &notice, [&] {
        const auto *lMessage1 = notice.findChild<QLabel *>(u"lMessage1"_s);
        const auto *lMessage2 = notice.findChild<QLabel *>(u"lMessage2"_s);
        const auto *decider = notice.findChild<QLabel *>(wider);
        title = notice.windowTitle();
        caption1 = lMessage1->text();
        caption2 = lMessage2->text();
        at1 = lMessage1->pos();
        at2 = lMessage2->pos();
        deciderLeft = decider->x();
        deciderWidth = decider->width();
        labelsFitTheirText = lMessage1->width() == lMessage1->sizeHint().width() &&
                             lMessage2->width() == lMessage2->sizeHint().width();
        frame = notice.frameGeometry();
        client = notice.geometry();
        modal = QApplication::activeModalWidget() == &notice;
        buttons = !notice.findChildren<QAbstractButton *>().isEmpty();
    });
    // exec returns only once the notice closes itself, so elapsed measures how long it stayed up.
    QElapsedTimer shown;
    shown.start();
    notice.exec();
    const qint64 elapsed = shown.elapsed();

    // The notice must close on its own after about a second, and well before three.
    QVERIFY2(elapsed >= 900 && elapsed < 3000, qPrintable(QString::number(elapsed)));
    QCOMPARE(title, u"Tavrin"_s);
    QCOMPARE(caption1, u"File saved:"_s);
    QCOMPARE(caption2, path);
    // The caption and path labels sit at fixed positions, and each label is exactly as wide as its
    // size hint.
    QCOMPARE(at1, QPoint(15, 16));
    QCOMPARE(at2, QPoint(16, 45));
    QVERIFY(labelsFitTheirText);
    // The outer width is the wider label plus an equal margin on each side, its left offset
    // counted twice; a label at x 16 and 300 wide gives 332.
    QCOMPARE(frame.width(), 2 * deciderLeft + deciderWidth);
    QCOMPARE(client.height(), 80);
    // Centred by the outer size, even when that is wider than the screen. The
    // test platform nudges a window that starts left of the screen by its border.
    QVERIFY2(qAbs(frame.center().x() - 512) <= 2 && qAbs(frame.center().y() - 384) <= 1,
             qPrintable(u"%1, %2"_s.arg(frame.center().x()).arg(frame.center().y())));
    // The frame starts left of the screen exactly when it is wider than the screen.
    QCOMPARE(frame.x() < 0, frame.width() > 1024);
    QVERIFY(modal);
    // The notice has no buttons; it closes only by itself.
    QVERIFY(!buttons);
}

void tst_SaveCommands::shouldFocusTheBadFieldAfterTheRealMessageAndSaveBehindTheRealNotice()
{
    // Unlike the other tests, this one uses QtPrompts and a shown MDIForm1, so a real QMessageBox
    // and the real FrmMessage appear.
    ModMain state = TestModMain();
    QtPrompts prompts(state);
    QTemporaryDir folder;
    MDIForm1 window(state, prompts, folder.path());
    // The window is shown and must become active before the edit, because the focus checks below
    // depend on it.
    window.resize(1100, 850);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QString path = WriteSettingsFileFixture(folder.path(), u"zone.set"_s, DefaultValues());
    QCOMPARE(window.OpenEditor(path), QString());
    FrmSettingsEdit *editor = window.Editors[window.ActiveEditor];
    editor->Text1(BombSafety)->setText(u"2"_s);
    const QByteArray before = FileBytes(path);

    QString text;
    QString title;
    // The handler given to WhenModal records the box's text and title and presses Return to
    // dismiss it, so the key click below can return.
    WhenModal<QMessageBox>(this, [&](QMessageBox *box) {
        text = box->text();
        title = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Saved by the shortcut while another field has the focus.
    editor->Text1(BombDamageLevel)->setFocus();
    QTest::keyClick(editor->Text1(BombDamageLevel), Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(title, u"Tavrin"_s);
    // The real box shows LF line breaks, where the scripted prompts recorded CRLF.
    QCOMPARE(text, u"Wrong value for "_s + nameOf(BombSafety) + u"\n\nMax value is 1"_s);
    QCOMPARE(FileBytes(path), before);
    // The platform gives the window back its activation once the box is gone;
    // the offscreen one leaves that to the test.
    QCOMPARE(window.focusWidget(), editor->Text1(BombSafety));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), editor->Text1(BombSafety));
    QCOMPARE(editor->Text1_SelectedIndex, BombSafety);
    // The bad value is selected, so typing replaces it, and lRemark shows the field's range and
    // its catalogue remark.
    QCOMPARE(editor->Text1(BombSafety)->selectedText(), u"2"_s);
    QCOMPARE(editor->lRemark->text(),
             u"(Low:0  High:1) "_s + state.Catalogue.MasterSettings[BombSafety].Remark);

    editor->Text1(BombSafety)->setText(u"0"_s);
    QString notice;
    // This time any modal widget is caught; its object name shows that it is the FrmMessage
    // notice.
    WhenModal<QWidget>(this, [&](QWidget *modal) { notice = modal->objectName(); });
    QElapsedTimer saving;
    saving.start();
    window.mSavefile->trigger();
    const qint64 elapsed = saving.elapsed();

    QCOMPARE(notice, u"FrmMessage"_s);
    // The save command returns only after the notice has shown for about a second and closed,
    // leaving no modal widget behind.
    QVERIFY2(elapsed >= 900 && elapsed < 3000, qPrintable(QString::number(elapsed)));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(FileBytes(path), expectedBytes(editor));
    QCOMPARE(editor->windowTitle(), path);
}

QTEST_MAIN(tst_SaveCommands)
#include "tst_SaveCommands.moc"
