/*
 * Tests opening settings files in the editor: a first read, a reload over edited fields, failed
 * reloads, incomplete files, line-feed-only lines, overlong values and the time to show every page
 * of the largest file. MainWindowFixture supplies a temporary folder, the main window and a
 * prompts object. Its shown list records every prompt, and its answers queue supplies replies.
 * Files are written from DefaultValues with WriteSettingsFileFixture, and broken variants are made
 * by editing the bytes and writing them back with writeBytes. OpenFile and OpenEditor return an
 * empty string on success and a result text on failure.
 */
#include "EditorFixture.h"
#include "MousePointer.h"
#include "PairLabel.h"
#include "SettingField.h"
#include "SettingsFileReader.h"
#include "SettingsFileWriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Field indices, usable both in SettingValues and with Text1 and Label1. The incomplete-file test
// confirms index 11 is labelled Bomb:BombDamageLevel.
constexpr int BombDamageLevel = 11;
constexpr int WarbirdEnergy = 318;
constexpr int AverageEnergy = 961;

// Overwrites the file with exactly these bytes. If the open fails or the write is short, qFatal
// stops the whole run, so no check runs against stale content.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}
} // namespace

class tst_OpenFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldMakeTheWindowReadyAfterARead();
    void shouldReplaceEveryValueOnAReload();
    void shouldLeaveTheWindowAsItWasWhenAReloadFails_data();
    void shouldLeaveTheWindowAsItWasWhenAReloadFails();
    void shouldFillMissingSettingsAsAnswered_data();
    void shouldFillMissingSettingsAsAnswered();
    void shouldReadLinesEndedByLineFeedsAlone();
    void shouldKeepAValueLongerThanItsMaximumLength();
    void shouldShowEveryPageOfTheLargestFileQuickly();
};

void tst_OpenFile::shouldMakeTheWindowReadyAfterARead()
{
    MainWindowFixture fixture;
    // With no editor open, saving is disabled.
    QVERIFY(!fixture.window->mSavefile->isEnabled());
    FrmSettingsEdit *editor = fixture.open();
    const QString path = fixture.path(u"zone.set"_s);

    QVERIFY(fixture.prompts.shown.isEmpty());
    QVERIFY(fixture.window->mSavefile->isEnabled());
    QVERIFY(fixture.window->mSettings->menuAction()->isEnabled());
    QVERIFY(!editor->SwChanges);
    QVERIFY(!editor->SwLoading);
    QCOMPARE(editor->windowTitle(), path);
    QCOMPARE(editor->Text1(AverageEnergy)->text(), u"1000"_s);
    QCOMPARE(fixture.window->RecentFiles().entries(), QStringList{path});
    QVERIFY(!QGuiApplication::overrideCursor());
}

// A reload over an edited editor replaces every field, clears the changed flag and drops the " *"
// from the title.
void tst_OpenFile::shouldReplaceEveryValueOnAReload()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    editor->Text1(BombDamageLevel)->setText(u"1"_s);
    QVERIFY(editor->windowTitle().endsWith(u" *"_s));

    SettingValues values = DefaultValues();
    values[WarbirdEnergy] = u"1800"_s;
    const QString path = WriteSettingsFileFixture(fixture.folder.path(), u"zone.set"_s, values);
    QCOMPARE(editor->OpenFile(path), QString());

    QCOMPARE(editor->Text1(BombDamageLevel)->text(), u"750"_s);
    QCOMPARE(editor->Text1(WarbirdEnergy)->text(), u"1800"_s);
    QCOMPARE(editor->Text1(AverageEnergy)->text(), u"1100"_s);
    QVERIFY(!editor->SwChanges);
    QCOMPARE(editor->windowTitle(), path);
}

// Each row gives broken file content, the start of the critical message and the text OpenFile must
// return.
void tst_OpenFile::shouldLeaveTheWindowAsItWasWhenAReloadFails_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("messageStart");
    QTest::addColumn<QString>("result");
    const SettingValues values = DefaultValues();
    // Notes:SettingName appears twice, with another setting between the two lines.
    QByteArray duplicated = "Notes:SettingName:Changed\r\n";
    duplicated += "Bomb:BombDamageLevel:1\r\nNotes:SettingName:Again\r\n";
    QTest::newRow("empty") << QByteArray() << u"File is empty: "_s << u"0 settings in file"_s;
    QTest::newRow("duplicated") << duplicated << u"Duplicated setting: Notes:SettingName\r\n"_s
                                << u"Duplicated Setting"_s;
    QTest::newRow("no setting") << QByteArray("nothing:here\r\n") << u"No valid settings"_s
                                << u"0 settings in file"_s;
    // One line, one character longer than LongestSettingValue allows. The result quotes the line
    // limit.
    QTest::newRow("a value too long")
        << "Notes:SettingName:"_ba + QByteArray(LongestSettingValue + 1, 'x')
        << u"Error reading from file: "_s << u"Line 1 is longer than 1048576 characters"_s;
}

// A failed reload shows exactly one critical prompt, with the pointer not busy, and changes
// nothing. The earlier edit stays, the editor is still marked changed, the title is kept and field
// 1 stays empty.
void tst_OpenFile::shouldLeaveTheWindowAsItWasWhenAReloadFails()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, messageStart);
    QFETCH(QString, result);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const QString path = fixture.path(u"zone.set"_s);
    editor->Text1(BombDamageLevel)->setText(u"123"_s);
    const QString caption = editor->windowTitle();

    writeBytes(path, content);
    QCOMPARE(editor->OpenFile(path), result);

    QCOMPARE(fixture.prompts.shown.size(), 1);
    QVERIFY2(fixture.prompts.shown.first().text.startsWith(messageStart),
             qPrintable(fixture.prompts.shown.first().text));
    QCOMPARE(fixture.prompts.shown.first().icon, PromptIcon::Critical);
    QVERIFY(!fixture.prompts.shown.first().pointerBusy);
    QCOMPARE(editor->Text1(1)->text(), QString());
    QCOMPARE(editor->Text1(BombDamageLevel)->text(), u"123"_s);
    QVERIFY(editor->SwChanges);
    QVERIFY(!editor->SwLoading);
    QCOMPARE(editor->windowTitle(), caption);

    // Change tracking still works afterwards, so the failed read did not leave the editor stuck in
    // its loading state.
    editor->Text1(BombDamageLevel)->setText(u"124"_s); // changes are still tracked
    QVERIFY(editor->SwChanges);
}

// Yes fills a missing setting with its default, shown here as 750. No leaves it blank.
void tst_OpenFile::shouldFillMissingSettingsAsAnswered_data()
{
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("defaults") << PromptAnswer::Yes << u"750"_s;
    QTest::newRow("blanks") << PromptAnswer::No << QString();
}

void tst_OpenFile::shouldFillMissingSettingsAsAnswered()
{
    QFETCH(PromptAnswer, answer);
    QFETCH(QString, expected);

    MainWindowFixture fixture;
    QByteArray bytes =
        FileBytes(WriteSettingsFileFixture(fixture.folder.path(), u"zone.set"_s, DefaultValues()));
    // The writer puts one setting per line starting at index 1, so removing entry BombDamageLevel
    // - 1 drops exactly that setting.
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeAt(BombDamageLevel - 1);
    const QString path = fixture.path(u"incomplete.set"_s);
    writeBytes(path, lines.join('\n'));

    fixture.prompts.answers.enqueue(answer);
    QCOMPARE(fixture.window->OpenEditor(path), QString());
    FrmSettingsEdit *editor = fixture.window->Editors[1];

    QCOMPARE(fixture.prompts.shown.size(), 1);
    const ScriptedPrompts::Shown &question = fixture.prompts.shown.first();
    QCOMPARE(question.text,
             u"The file is incomplete: "_s + path +
                 u"\r\n\r\nDo you want the missing fields to be set to default values?\r\n"
                 "(chose \"No\" to leave them blank)"_s);
    QCOMPARE(question.buttons, PromptButtons::YesNo);
    // No is the default answer, so simply accepting the prompt leaves missing fields blank.
    QCOMPARE(question.defaultAnswer, PromptAnswer::No);
    QVERIFY(!question.pointerBusy);
    QCOMPARE(editor->Text1(BombDamageLevel)->text(), expected);
    QCOMPARE(editor->Label1(BombDamageLevel)->text(), u"Bomb:BombDamageLevel"_s);
    // Filling missing fields, with defaults or blanks, does not count as a change.
    QVERIFY(!editor->SwChanges);
}

// Lines ended by a bare line feed read like CRLF lines: no prompt appears and values arrive
// intact.
void tst_OpenFile::shouldReadLinesEndedByLineFeedsAlone()
{
    MainWindowFixture fixture;
    SettingValues values = DefaultValues();
    values[WarbirdEnergy] = u"1234"_s;
    QByteArray bytes =
        FileBytes(WriteSettingsFileFixture(fixture.folder.path(), u"zone.set"_s, values));
    bytes.replace("\r\n", "\n");
    const QString path = fixture.path(u"unix.set"_s);
    writeBytes(path, bytes);

    QCOMPARE(fixture.window->OpenEditor(path), QString());
    // Joining the prompt texts makes any unexpected prompt appear in the failure message.
    QCOMPARE(fixture.prompts.texts().join(u"|"_s), QString());
    QCOMPARE(fixture.window->Editors[1]->Text1(WarbirdEnergy)->text(), u"1234"_s);
}

// A stored value longer than its field's typed limit survives both the first open and a reload
// unchanged.
void tst_OpenFile::shouldKeepAValueLongerThanItsMaximumLength()
{
    MainWindowFixture fixture;
    SettingValues values = DefaultValues();
    values[17] = u"123456"_s; // Bomb:BombSafety takes one typed character
    FrmSettingsEdit *editor = fixture.open(values);
    QCOMPARE(editor->Text1(17)->text(), u"123456"_s);
    QCOMPARE(editor->OpenFile(fixture.path(u"zone.set"_s)), QString());
    QCOMPARE(editor->Text1(17)->text(), u"123456"_s);
}

// Soft hyphens are what the fields' font took longest to lay out.
void tst_OpenFile::shouldShowEveryPageOfTheLargestFileQuickly()
{
    // Builds the largest allowed file. Field 1 holds LongestSettingValue soft hyphens, and
    // WarbirdEnergy is padded with more until SettingsContentSize reaches LargestSettingsContent.
    MainWindowFixture fixture;
    SettingValues values = DefaultValues();
    const QChar softHyphen(0xad);
    values[1] = QString(LongestSettingValue, softHyphen);
    values[WarbirdEnergy] +=
        QString(LargestSettingsContent - SettingsContentSize(values, {}), softHyphen);
    const QString path = WriteSettingsFileFixture(fixture.folder.path(), u"long.set"_s, values);

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(fixture.window->OpenEditor(path), QString());
    FrmSettingsEdit *editor = fixture.window->Editors[1];
    // Each push button is clicked and events are processed, so whatever it shows is laid out
    // before the timer is read.
    for (QPushButton *button : editor->findChildren<QPushButton *>()) {
        button->click();
        QCoreApplication::processEvents();
    }

    // Shaped, it took 41 s; the margin is for a busy machine and the sanitizers.
    QVERIFY2(timer.elapsed() < 30000, qPrintable(u"%1 ms"_s.arg(timer.elapsed())));
    // Uses QVERIFY rather than QCOMPARE, so a failure does not print the huge padded value.
    QVERIFY(editor->Text1(WarbirdEnergy)->text() == values[WarbirdEnergy]);
}

// Widgets are created, so a full application object is needed.
QTEST_MAIN(tst_OpenFile)
#include "tst_OpenFile.moc"
