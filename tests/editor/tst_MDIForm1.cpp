/*
 * Exercises the editor's main MDI window through its menu actions, with every message box and file
 * dialog answered from queues on the fixture that each test fills before acting and reads
 * afterward. Each test builds a fresh MainWindowFixture, writes settings files into its folder,
 * and triggers actions such as Open, Close, Close All and Exit. It then checks the 1-based slot
 * bookkeeping (OpenEditors, ActiveEditor, Editors, EditorUsed), the prompt texts in the order
 * shown, the bytes on disk and which menu items are enabled. The helpers in the anonymous
 * namespace build expected prompt texts, create settings files, empty files and symbolic links,
 * and drive File > Open.
 */
#include "Deadline.h"
#include "MousePointer.h"
#include "SettingField.h"
#include "SettingsFileWriter.h"
#include "WindowScenario.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QtTest>

#include <cerrno>

using namespace Qt::StringLiterals;

// Registers PromptAnswer with Qt's meta-type system so it can be a QTest data column and be read
// back with QFETCH in the data-driven tests below.
Q_DECLARE_METATYPE(PromptAnswer)

namespace {
// Indices into SettingValues and Text1 for the few settings these tests touch; the trailing
// comments give each setting's page or range.
constexpr int BombDamageLevel = 11; // general, no range: any number is valid
// The 1000 maximum is what makes the value 5000 in shouldAskBeforeClosingAChangedWindow fail
// validation, so the save and the close stop.
constexpr int RewardPoints = 173;   // general, -500..1000
constexpr int LastGeneral = 285;    // on general page 3
// After bWarbird is clicked, focusing this field is what enables mEditAllShipsValue in the last
// test.
constexpr int WarbirdEnergy = 318;  // a ship setting: the all-ships tool applies

const QString Caption = u"Tavrin 1.1 - Subspace Settings Editor"_s;
// The \r\n pairs must match the prompt text exactly, since prompts are compared as whole strings.
const QString OpenCancelled = u"Maximum number of open editors is 8\r\n\r\nOpen cancelled"_s;

QString closeQuestion(const QString &path)
{
    // For a path /d/zone.set the question ends with "changes for file /d/zone.set?"; the path is
    // inserted as given, not normalised.
    return u"File not saved\r\n\r\nDo you want to save changes for file "_s + path + u'?';
}

QString reloadQuestion(const QString &path)
{
    // Used with the path exactly as it was chosen, so a link name appears here rather than the
    // file it points to.
    return path + u" is already being edited\r\n\r\nDo you want to reload it?"_s;
}

QString settingsFile(MainWindowFixture &fixture, const QString &name,
                     const SettingValues &values = DefaultValues())
{
    // Returns the full path of the written file, which tests compare directly with strFile, window
    // titles and recent-file entries.
    return WriteSettingsFileFixture(fixture.folder.path(), name, values);
}

QString emptyFile(MainWindowFixture &fixture, const QString &name)
{
    // A zero-length file makes the editor refuse the open with "File is empty", which several
    // tests use to get a failed open; an existing file of that name is truncated.
    QFile file(fixture.path(name));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

// File > Open with the dialog answering these files.
void chooseInOpen(MainWindowFixture &fixture, const QStringList &paths, int filterIndex = 1)
{
    // The chosen files are queued before the action runs, because the dialog is answered during
    // trigger() and nothing else supplies its result.
    fixture.prompts.openResults.enqueue(ScriptedPrompts::chosenFiles(paths, filterIndex));
    fixture.window->mOpenFile->trigger();
}

// File > Open, the dialog cancelled; returns what the dialog was given.
OpenDialogRequest cancelledOpen(MainWindowFixture &fixture)
{
    fixture.window->mOpenFile->trigger();
    // openRequests records what each dialog was given, so its last entry is the request this
    // trigger produced.
    return fixture.prompts.openRequests.last();
}

void openEditors(MainWindowFixture &fixture, int count)
{
    // Files go to slots 1..count in order, so slot 3 holds file3.set; a failing QVERIFY here
    // returns only from this helper, not from the calling test.
    for (int i = 1; i <= count; ++i)
        QVERIFY(fixture.open(DefaultValues(), u"file%1.set"_s.arg(i)));
}

void markChanged(FrmSettingsEdit *editor)
{
    // A field with no range is used so that a later save or close never draws a validation prompt;
    // the value 5 is what later checks look for.
    editor->Text1(BombDamageLevel)->setText(u"5"_s);
    QVERIFY(editor->SwChanges);
}

QList<QAction *> itemsOf(QMenu *menu)
{
    QList<QAction *> items;
    // Separators are QActions too; dropping them leaves only items that can be chosen.
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            items.append(action);
    return items;
}

// Items of the Edit and Window menus, and the file items that need an open file.
QList<QAction *> fileDependentItems(const MDIForm1 &window)
{
    // Open and Exit are left out because they stay enabled with no file open.
    QList<QAction *> items{window.mSavefile, window.mSaveFileAs, window.mClose, window.mCloseAll};
    items += itemsOf(window.mSettings);
    items += itemsOf(window.mWindow);
    return items;
}

// Another name of the same file: a symbolic link beside it.
QString linkTo(const QString &path)
{
    // For /d/zone.set this makes /d/link to zone.set, a different path naming the same file, so
    // tests can check that already-open detection goes by file, not by path string.
    const QString link = QFileInfo(path).path() + u"/link to "_s + QFileInfo(path).fileName();
    // QFile::link fails if the link name already exists, so each call needs a path not linked
    // before in this fixture's folder.
    if (!QFile::link(path, link))
        qFatal("cannot link %s", qPrintable(path));
    return link;
}

} // namespace

// Each private slot is a QtTest case run in declaration order; a slot with a _data partner runs
// once per row added there, with a fresh fixture each time.
class tst_MDIForm1 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldStartWithItsCaptionAndMenus();
    void shouldStartWithEachMenuItemAsDesigned_data();
    void shouldStartWithEachMenuItemAsDesigned();
    void shouldShowTheAboutBox();

    void shouldOpenEachChosenFileInItsOwnMaximizedWindow_data();
    void shouldOpenEachChosenFileInItsOwnMaximizedWindow();
    void shouldStopOpeningAtEightEditors();
    void shouldAskToReloadBeforeRefusingAtTheLimit();
    void shouldOfferToReloadAFileAlreadyOpen_data();
    void shouldOfferToReloadAFileAlreadyOpen();
    void shouldKeepFilesWhoseNamesDifferInCaseApart_data();
    void shouldKeepFilesWhoseNamesDifferInCaseApart();
    void shouldDiscardTheWindowOfARefusedFile_data();
    void shouldDiscardTheWindowOfARefusedFile();
    void shouldRememberTheOpenDialogsNameAndFilter_data();
    void shouldRememberTheOpenDialogsNameAndFilter();

    void shouldReuseAFreedSlotAndStillReachTheOthers();

    void shouldAskBeforeClosingAChangedWindow_data();
    void shouldAskBeforeClosingAChangedWindow();
    void shouldStopCloseAllAtTheEditorThatRefuses();
    void shouldExitOnlyWhenNoEditorRemains();
    void shouldDisableTheFileMenusAndShortcutsWhenTheLastEditorCloses();
};

void tst_MDIForm1::shouldStartWithItsCaptionAndMenus()
{
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    QCOMPARE(window.windowTitle(), Caption);
    // No editor slot is in use at startup.
    QCOMPARE(window.OpenEditors, 0);

    const QList<std::tuple<QString, QString, bool>> menus{
        {u"mFile"_s, u"&File"_s, true},
        {u"mSettings"_s, u"&Edit"_s, false},
        {u"mWindow"_s, u"&Window"_s, false},
    };
    // Menus are found by object name, so renaming one breaks this loop before any title is
    // compared.
    for (const auto &[name, title, enabled] : menus) {
        auto *menu = window.findChild<QMenu *>(name);
        QVERIFY2(menu, qPrintable(name));
        QCOMPARE(menu->title(), title);
        // Edit and Window are disabled at the menu level, not only through their items.
        QCOMPARE(menu->menuAction()->isEnabled(), enabled);
    }

    QVERIFY(window.mSep1->isVisible());
    // The recent-files list starts as a single item with empty text that is hidden, together with
    // the separator after it.
    QCOMPARE(window.m_reciente.size(), 1);
    QCOMPARE(window.m_reciente[0]->text(), QString());
    QVERIFY(!window.m_reciente[0]->isVisible());
    QVERIFY(!window.m_sep2->isVisible());
}

void tst_MDIForm1::shouldStartWithEachMenuItemAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    // Whether it can be chosen: the item and its menu enabled.
    QTest::addColumn<bool>("enabled");

    // Each row is named after its action so a failure reports which item differs; an empty key
    // string gives an empty QKeySequence, matching an item with no shortcut.
    const auto row = [](const QString &name, const QString &caption, const QString &keys,
                        bool enabled) {
        QTest::newRow(qPrintable(name)) << name << caption << QKeySequence(keys) << enabled;
    };
    row(u"mOpenFile"_s, u"&Open..."_s, u"Ctrl+O"_s, true);
    row(u"mSavefile"_s, u"&Save"_s, u"Ctrl+S"_s, false);
    row(u"mSaveFileAs"_s, u"Save &As..."_s, u"Ctrl+A"_s, false);
    row(u"mClose"_s, u"C&lose"_s, u"Ctrl+L"_s, false);
    row(u"mCloseAll"_s, u"&Close All"_s, u"Ctrl+K"_s, false);
    row(u"mExit"_s, u"E&xit"_s, QString(), true);
    row(u"mEditAllShipsValue"_s, u"&Edit Setting For All Ships..."_s, u"F8"_s, false);
    row(u"mEditAlphanumericSetting"_s, u"Edit &Alphanumeric Setting..."_s, u"F1"_s, false);
    row(u"mSwapShipSettings"_s, u"S&wap Ship Settings..."_s, u"F2"_s, false);
    row(u"mCopyShipSettings"_s, u"&Copy Ship Settings..."_s, u"F4"_s, false);
    row(u"mFindSetting"_s, u"&Find Setting..."_s, u"Ctrl+F"_s, false);
    row(u"mFindNext"_s, u"Find &Next"_s, u"Ctrl+N"_s, false);
    row(u"mExportSettingsToClipboard"_s, u"&Export Settings To Clipboard..."_s, u"Ctrl+E"_s, false);
    row(u"mImportSettingsFromClipboard"_s, u"&Import Settings From Clipboard..."_s, u"Ctrl+I"_s,
        false);
    row(u"mMaximizeAll"_s, u"&Maximize All"_s, QString(), false);
    row(u"mCascade"_s, u"&Cascade"_s, QString(), false);
    row(u"mTileHorizontal"_s, u"Tile &Horizontal"_s, QString(), false);
    row(u"mTileVertical"_s, u"Tile &Vertical"_s, QString(), false);
    row(u"mArrangeIcons"_s, u"&Arrange Icons"_s, QString(), false);
    row(u"mAbout"_s, u"&About"_s, QString(), true);
}

void tst_MDIForm1::shouldStartWithEachMenuItemAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, enabled);

    MainWindowFixture fixture;
    // findChild searches all descendants, so the item is found whichever menu holds it.
    auto *item = fixture.window->findChild<QAction *>(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
    QCOMPARE(item->isEnabled(), enabled);
    QVERIFY(item->isVisible());
}

void tst_MDIForm1::shouldShowTheAboutBox()
{
    MainWindowFixture fixture;
    QString name;
    QString title;
    bool closedByButton = false;
    // The About box is expected to run modally inside trigger(), so a zero-delay timer is queued
    // first to inspect and dismiss it from within that modal loop. If no modal widget is active
    // when it fires, nothing is captured and the comparisons below fail.
    QTimer::singleShot(0, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        name = box->objectName();
        title = box->windowTitle();
        if (auto *bClose = box->findChild<QPushButton *>(u"bClose"_s)) {
            closedByButton = true;
            bClose->click();
        } else {
            box->close();
        }
    });
    fixture.window->mAbout->trigger();

    QCOMPARE(name, u"FrmAbout"_s);
    QCOMPARE(title, u"About"_s);
    QVERIFY(closedByButton);
    // No modal widget may remain once the box is dismissed.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void tst_MDIForm1::shouldOpenEachChosenFileInItsOwnMaximizedWindow_data()
{
    QTest::addColumn<int>("files");
    QTest::newRow("one") << 1;
    QTest::newRow("several") << 3;
}

void tst_MDIForm1::shouldOpenEachChosenFileInItsOwnMaximizedWindow()
{
    QFETCH(int, files);
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    QStringList paths;
    for (int i = 1; i <= files; ++i)
        paths.append(settingsFile(fixture, u"zone%1.set"_s.arg(i)));

    // One Open command with several files selected; each should get its own slot.
    chooseInOpen(fixture, paths);

    // No prompt at all means every chosen file opened without question or error.
    QCOMPARE(fixture.prompts.texts(), QStringList());
    QCOMPARE(window.OpenEditors, files);
    for (int slot = 1; slot <= files; ++slot) {
        // Slots follow the order of the chosen paths, so slot n holds paths[n - 1]; with three
        // files slot 3 holds zone3.set, and each editor starts on page 1 unchanged.
        FrmSettingsEdit *editor = window.Editors[slot];
        QVERIFY(window.EditorUsed[slot]);
        QCOMPARE(editor->NumEditor, slot);
        QCOMPARE(editor->strFile, paths[slot - 1]);
        QCOMPARE(editor->windowTitle(), paths[slot - 1]);
        QCOMPARE(editor->PagAct, 1);
        QCOMPARE(editor->lTitle->text(), u"General Settings 1"_s);
        QVERIFY(!editor->SwChanges);
    }
    // The last file opened is the active editor and the active subwindow.
    QCOMPARE(window.ActiveEditor, files);
    QCOMPARE(window.mdiArea()->activeSubWindow(), SubWindow(window.Editors[files]));
    for (int slot = 1; slot <= files; ++slot)
        QVERIFY(ShowsMaximizedWhenActive(window, window.Editors[slot]));
    // The most recent entry comes first, so it is the last file opened.
    QCOMPARE(window.RecentFiles().entries().first(), paths.last());
    // The busy pointer shown during the open is restored afterward.
    QVERIFY(!MousePointer::isBusy());

    // The file menus can be chosen; the two field tools wait for a field.
    for (QAction *item : fileDependentItems(window)) {
        // Every file item is enabled except the two field tools, which need a focused field: for
        // them isEnabled() must be false, for all others true.
        const bool fieldTool =
            item == window.mEditAllShipsValue || item == window.mEditAlphanumericSetting;
        QVERIFY2(item->isEnabled() != fieldTool, qPrintable(item->objectName()));
    }
}

void tst_MDIForm1::shouldStopOpeningAtEightEditors()
{
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    openEditors(fixture, 7);
    const QString eighth = settingsFile(fixture, u"eighth.set"_s);
    const QString ninth = settingsFile(fixture, u"ninth.set"_s);
    const QString tenth = settingsFile(fixture, u"tenth.set"_s);

    // Seven already open plus three chosen: eighth fills slot 8, ninth reaches the limit and is
    // refused, and the command stops there.
    chooseInOpen(fixture, {eighth, ninth, tenth});

    QCOMPARE(window.OpenEditors, 8);
    QCOMPARE(window.Editors[8]->strFile, eighth);
    // One refusal: the tenth is never tried.
    QCOMPARE(fixture.prompts.shown.size(), 1);
    const ScriptedPrompts::Shown refusal = fixture.prompts.shown.first();
    QCOMPARE(refusal.text, OpenCancelled);
    QCOMPARE(refusal.icon, PromptIcon::Critical);
    QCOMPARE(refusal.title, u"Tavrin"_s);
    QVERIFY(refusal.pointerBusy); // the hourglass of the Open command stays
    QVERIFY(!MousePointer::isBusy());
    // Recent files record the one file that did open, not the refused ones.
    QCOMPARE(window.RecentFiles().entries().first(), eighth);

    // With eight open, Open refuses before its dialog.
    const qsizetype dialogs = fixture.prompts.openRequests.size();
    window.mOpenFile->trigger();
    QCOMPARE(fixture.prompts.openRequests.size(), dialogs);
    QCOMPARE(fixture.prompts.shown.size(), 2);
    QCOMPARE(fixture.prompts.shown.last().text,
             u"Maximum number of open editors is 8\r\n\r\n"
             u"If you want to open another file you must close an editor before"_s);
    // This refusal is informational, unlike the critical one inside a multi-file open.
    QCOMPARE(fixture.prompts.shown.last().icon, PromptIcon::Information);
    QCOMPARE(window.OpenEditors, 8);
}

void tst_MDIForm1::shouldAskToReloadBeforeRefusingAtTheLimit()
{
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    openEditors(fixture, 7);
    const QString eighth = settingsFile(fixture, u"eighth.set"_s);
    const QString ninth = settingsFile(fixture, u"ninth.set"_s);
    // A link to the file already open in slot 3, so it is recognised as open rather than counted
    // as a new file.
    const QString third = linkTo(fixture.path(u"file3.set"_s));
    // No declines the reload; the existing window of file3.set is still activated.
    fixture.prompts.answers.enqueue(PromptAnswer::No);

    // Order matters: eighth takes the last free slot, the already-open third is asked about
    // instead of refused, and only ninth draws the limit refusal.
    chooseInOpen(fixture, {eighth, third, ninth});

    QCOMPARE(fixture.prompts.texts(), QStringList({reloadQuestion(third), OpenCancelled}));
    const ScriptedPrompts::Shown question = fixture.prompts.shown.first();
    QCOMPARE(question.buttons, PromptButtons::YesNo);
    QCOMPARE(question.defaultAnswer, PromptAnswer::No);
    // Unlike the refusal, the reload question is shown without the busy pointer.
    QVERIFY(!question.pointerBusy);
    QCOMPARE(window.OpenEditors, 8);
    QCOMPARE(window.ActiveEditor, 3);

    // The file asked about counts as opened: the dialog remembers it.
    SubWindow(window.Editors[8])->close();
    QCOMPARE(cancelledOpen(fixture).fileName, third);
}

void tst_MDIForm1::shouldOfferToReloadAFileAlreadyOpen_data()
{
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<bool>("throughLink"); // asked for by another name of the file
    QTest::addColumn<bool>("refused");     // the file is empty by now
    QTest::newRow("No, through a link") << PromptAnswer::No << true << false;
    QTest::newRow("Yes") << PromptAnswer::Yes << false << false;
    QTest::newRow("Yes, the reader refuses the window's own path")
        << PromptAnswer::Yes << true << true;
}

void tst_MDIForm1::shouldOfferToReloadAFileAlreadyOpen()
{
    QFETCH(PromptAnswer, answer);
    QFETCH(bool, throughLink);
    QFETCH(bool, refused);

    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    FrmSettingsEdit *editor = fixture.open(DefaultValues(), u"zone.set"_s);
    fixture.open(DefaultValues(), u"other.set"_s);
    QCOMPARE(window.ActiveEditor, 2);
    // Clicking bWarbird moves the editor off its first page; PagAct 4 is checked below in every
    // row, reloaded or not.
    editor->findChild<QPushButton *>(u"bWarbird"_s)->click();
    markChanged(editor);
    // The disk copy differs from the editor only in RewardPoints, while the editor's own change is
    // in BombDamageLevel, so the checks below tell a reload from a kept editor.
    SettingValues onDisk = DefaultValues();
    onDisk[RewardPoints] = u"42"_s;
    const QString path =
        refused ? emptyFile(fixture, u"zone.set"_s) : settingsFile(fixture, u"zone.set"_s, onDisk);
    const QString asked = throughLink ? linkTo(path) : path;
    fixture.prompts.answers.enqueue(answer);

    chooseInOpen(fixture, {asked});

    QStringList expected{reloadQuestion(asked)};
    // The empty-file prompt names the real path, not the link that was chosen.
    if (refused)
        expected.append(u"File is empty: "_s + path + u"\r\n\r\nOpen cancelled"_s);
    QCOMPARE(fixture.prompts.texts(), expected);
    QCOMPARE(window.OpenEditors, 2);
    QCOMPARE(window.ActiveEditor, 1);
    QCOMPARE(window.mdiArea()->activeSubWindow(), SubWindow(editor));
    QCOMPARE(editor->strFile, path);
    QCOMPARE(editor->PagAct, 4);
    // A refused reload leaves the window an editor of that file, changes kept.
    const bool reloaded = answer == PromptAnswer::Yes && !refused;
    QCOMPARE(editor->Text1(RewardPoints)->text(),
             reloaded ? u"42"_s : DefaultValues()[RewardPoints]);
    QCOMPARE(editor->Text1(BombDamageLevel)->text(),
             reloaded ? DefaultValues()[BombDamageLevel] : u"5"_s);
    QCOMPARE(editor->SwChanges, !reloaded);
    QCOMPARE(editor->windowTitle(), reloaded ? path : path + u" *"_s);
    // The dialog remembers the name as it was chosen, including a link name.
    QCOMPARE(cancelledOpen(fixture).fileName, asked);
}

void tst_MDIForm1::shouldKeepFilesWhoseNamesDifferInCaseApart_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("small letters first") << u"zone.set"_s << u"ZONE.set"_s;
    QTest::newRow("capitals first") << u"ZONE.set"_s << u"zone.set"_s;
}

void tst_MDIForm1::shouldKeepFilesWhoseNamesDifferInCaseApart()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    const QStringList names{first, second};
    QList<FrmSettingsEdit *> editors;
    // Each file gets RewardPoints 1 or 2 so every editor can be matched to its file by content.
    for (int i = 0; i < 2; ++i) {
        SettingValues values = DefaultValues();
        values[RewardPoints] = QString::number(i + 1);
        chooseInOpen(fixture, {settingsFile(fixture, names[i], values)});
        editors.append(window.Editors[window.ActiveEditor]);
    }

    QCOMPARE(fixture.prompts.texts(), QStringList());
    QCOMPARE(window.OpenEditors, 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(editors[i]->strFile, fixture.path(names[i]));
        QCOMPARE(editors[i]->Text1(RewardPoints)->text(), QString::number(i + 1));
        // With i = 0 the first file opened is entry 1 and the second is entry 0, because the
        // newest entry comes first.
        QCOMPARE(window.RecentFiles().entries().at(1 - i), fixture.path(names[i]));
    }

    for (int i = 0; i < 2; ++i) {
        editors[i]->Text1(RewardPoints)->setText(QString::number(10 + i));
        // The editor is activated before saving because Save is triggered from the main window's
        // menu.
        window.activateEditor(editors[i]->NumEditor);
        window.mSavefile->trigger();
    }
    for (int i = 0; i < 2; ++i) {
        SettingValues values = DefaultValues();
        values[RewardPoints] = QString::number(10 + i);
        // Each file holds exactly its own editor's value, 10 or 11, so saving one name never wrote
        // to the other.
        QCOMPARE(FileBytes(fixture.path(names[i])), SettingsFileBytes(values, TestCatalogue()));
    }
}

void tst_MDIForm1::shouldDiscardTheWindowOfARefusedFile_data()
{
    QTest::addColumn<QString>("node"); // empty: an empty file
    QTest::addColumn<QString>("reason");
    const QString notRegular = u"Not a regular file"_s;
    // An empty node means an empty file; reason is then unused because the prompt reports the file
    // as empty instead.
    QTest::newRow("an empty file") << QString() << QString();
    // The Open dialog lists every kind of file; none makes the open wait.
    QTest::newRow("a pipe without a writer") << u"pipe"_s << notRegular;
    QTest::newRow("a link to the null device") << u"device"_s << notRegular;
    // A folder fails with the system's text for EISDIR, so the expected message uses
    // qt_error_string rather than a fixed string.
    QTest::newRow("a folder") << u"folder"_s << qt_error_string(EISDIR);
    QTest::newRow("a socket") << u"socket"_s << notRegular;
}

void tst_MDIForm1::shouldDiscardTheWindowOfARefusedFile()
{
    QFETCH(QString, node);
    QFETCH(QString, reason);
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    const QString refused =
        node.isEmpty() ? emptyFile(fixture, u"empty.set"_s) : fixture.path(u"zone "_s + node);
    // MakeNode must succeed for every row that names a node kind; the empty-file row skips it.
    QVERIFY(node.isEmpty() || MakeNode(refused, node));
    QSignalSpy activations(window.mdiArea(), &QMdiArea::subWindowActivated);

    {
        // The Deadline object exists only while the open runs, so its limit covers just this one
        // call.
        const Deadline deadline(10);
        chooseInOpen(fixture, {refused});
    }

    QCOMPARE(fixture.prompts.texts(),
             QStringList{node.isEmpty()
                             ? u"File is empty: "_s + refused + u"\r\n\r\nOpen cancelled"_s
                             : u"Error opening file: "_s + refused + u"\r\n\r\n"_s + reason});
    QCOMPARE(fixture.prompts.shown.first().icon, PromptIcon::Critical);
    QVERIFY(!fixture.prompts.shown.first().pointerBusy);
    QVERIFY(!MousePointer::isBusy());
    QCOMPARE(window.OpenEditors, 0);
    QVERIFY(!window.EditorUsed[1]);
    for (const QList<QVariant> &activated : activations) // never shown: no window activated
        QCOMPARE(activated.first().value<QMdiSubWindow *>(), nullptr);
    // Deferred deletions are flushed so a subwindow scheduled with deleteLater is gone before the
    // list is counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window.mdiArea()->subWindowList().size(), 0);
    for (QAction *item : fileDependentItems(window))
        QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    QVERIFY(!window.mSettings->menuAction()->isEnabled());
    QVERIFY(!window.mWindow->menuAction()->isEnabled());

    // The Open command goes on with the next file, which gets the freed slot.
    const QString good = settingsFile(fixture, u"good.set"_s);
    // The refused file takes slot 1 and frees it again, so good lands in slot 1 and EditorUsed
    // keeps only indices 0 and 1.
    chooseInOpen(fixture, {refused, good});
    QCOMPARE(window.OpenEditors, 1);
    QCOMPARE(window.Editors[1]->strFile, good);
    QCOMPARE(int(window.EditorUsed.size()), 2);
}

void tst_MDIForm1::shouldRememberTheOpenDialogsNameAndFilter_data()
{
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("settings files") << 1 << u"/*.set"_s;
    QTest::newRow("all files") << 2 << u"/*.*"_s;
}

void tst_MDIForm1::shouldRememberTheOpenDialogsNameAndFilter()
{
    QFETCH(int, filterIndex);
    QFETCH(QString, pattern);

    MainWindowFixture fixture;
    // The first dialog has no remembered name and filter index 0.
    const OpenDialogRequest first = cancelledOpen(fixture);
    QCOMPARE(first.title, u"Open"_s);
    QCOMPARE(first.fileName, QString());
    QCOMPARE(first.filterIndex, 0);

    // A multi-selection of which nothing opened: the next dialog starts in its
    // folder with the pattern of the filter, also after a cancelled one.
    chooseInOpen(fixture, {emptyFile(fixture, u"a.set"_s), emptyFile(fixture, u"b.set"_s)},
                 filterIndex);
    QCOMPARE(fixture.window->OpenEditors, 0);
    const QString inFolder = QDir::toNativeSeparators(fixture.folder.path() + pattern);
    for (int round = 0; round < 2; ++round) {
        const OpenDialogRequest next = cancelledOpen(fixture);
        QCOMPARE(next.fileName, inFolder);
        QCOMPARE(next.filterIndex, filterIndex);
    }

    // The last file that opened, unchanged by a cancelled dialog.
    const QString opened = settingsFile(fixture, u"c.set"_s);
    // Of three chosen files only the middle one opens; the refused file after it does not replace
    // it as the remembered name.
    chooseInOpen(fixture, {emptyFile(fixture, u"d.set"_s), opened, emptyFile(fixture, u"e.set"_s)},
                 filterIndex);
    QCOMPARE(fixture.window->OpenEditors, 1);
    for (int round = 0; round < 2; ++round)
        QCOMPARE(cancelledOpen(fixture).fileName, opened);
}

void tst_MDIForm1::shouldReuseAFreedSlotAndStillReachTheOthers()
{
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    openEditors(fixture, 3);
    FrmSettingsEdit *second = window.Editors[2];
    FrmSettingsEdit *third = window.Editors[3];
    window.activateEditor(1);
    QCOMPARE(window.ActiveEditor, 1);
    window.mClose->trigger();
    QCOMPARE(window.OpenEditors, 2);
    QVERIFY(!window.EditorUsed[1]);
    // Which of the remaining editors becomes active is not fixed, only that one of them does.
    QVERIFY(window.ActiveEditor == 2 || window.ActiveEditor == 3);

    // The new file takes the lowest free slot, 1, so Editors keeps its size of 4 (an unused index
    // 0 plus three slots) instead of growing.
    FrmSettingsEdit *reused = fixture.open(DefaultValues(), u"new.set"_s);
    QCOMPARE(reused->NumEditor, 1);
    QCOMPARE(window.Editors[1], reused);
    QCOMPARE(int(window.Editors.size()), 4);

    fixture.prompts.answers.enqueue(PromptAnswer::No);
    // Calling OpenEditor directly on an open file's path asks to reload; after No it returns an
    // empty string and activates slot 3.
    QCOMPARE(window.OpenEditor(third->strFile), QString());
    QCOMPARE(fixture.prompts.texts(), QStringList{reloadQuestion(third->strFile)});
    QCOMPARE(window.ActiveEditor, 3);

    // The layout is changed by tiling first, so Maximize All has to restore the maximized display
    // on every editor, including the reused slot.
    window.mTileVertical->trigger();
    window.mMaximizeAll->trigger();
    for (FrmSettingsEdit *editor : {reused, second, third})
        QVERIFY(ShowsMaximizedWhenActive(window, editor));

    window.mCloseAll->trigger();
    QCOMPARE(window.OpenEditors, 0);
    // All four entries are false, the unused index 0 included.
    QCOMPARE(window.EditorUsed, std::vector<bool>(4, false));
    QVERIFY(!window.mCloseAll->isEnabled());
}

void tst_MDIForm1::shouldAskBeforeClosingAChangedWindow_data()
{
    QTest::addColumn<QString>("value"); // of RewardPoints; empty for no change
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    // The Ok answer in the unchanged row is never queued, since no question is asked for an editor
    // without changes.
    QTest::newRow("unchanged") << QString() << PromptAnswer::Ok << true << false;
    QTest::newRow("Yes") << u"7"_s << PromptAnswer::Yes << true << true;
    QTest::newRow("No") << u"7"_s << PromptAnswer::No << true << false;
    QTest::newRow("Cancel") << u"7"_s << PromptAnswer::Cancel << false << false;
    // 5000 is above the setting's 1000 maximum, so Yes tries to save, the value is rejected and
    // the window stays open.
    QTest::newRow("Yes, but the value is refused")
        << u"5000"_s << PromptAnswer::Yes << false << false;
}

void tst_MDIForm1::shouldAskBeforeClosingAChangedWindow()
{
    QFETCH(QString, value);
    QFETCH(PromptAnswer, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);

    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    FrmSettingsEdit *editor = fixture.open();
    const QString path = editor->strFile;
    const QByteArray before = FileBytes(path);
    // An answer is queued only when a change was made, matching the one question a changed editor
    // asks.
    if (!value.isEmpty()) {
        editor->Text1(RewardPoints)->setText(value);
        fixture.prompts.answers.enqueue(answer);
    }

    window.mClose->trigger();

    QStringList expected;
    if (!value.isEmpty())
        expected.append(closeQuestion(path));
    if (value == u"5000"_s)
        expected.append(u"Wrong value for Periodic:RewardPoints\r\n\r\nMax value is 1000"_s);
    QCOMPARE(fixture.prompts.texts(), expected);
    QCOMPARE(fixture.prompts.unexpected, QStringList());
    if (!value.isEmpty()) {
        const ScriptedPrompts::Shown question = fixture.prompts.shown.first();
        QCOMPARE(question.title, u"Tavrin"_s);
        QCOMPARE(question.icon, PromptIcon::Question);
        QCOMPARE(question.buttons, PromptButtons::YesNoCancel);
        QCOMPARE(question.defaultAnswer, PromptAnswer::Cancel);
    }
    QCOMPARE(window.OpenEditors, closes ? 0 : 1);
    // SwCloseCancelled is set exactly when the window stays open, by Cancel or by a failed save.
    QCOMPARE(window.SwCloseCancelled, !closes);
    // A notice appears only when the save succeeds, and only then do the file's bytes change.
    QCOMPARE(fixture.prompts.notices.size(), saved ? 1 : 0);
    QCOMPARE(FileBytes(path) != before, saved);
    if (!closes) {
        QCOMPARE(window.mdiArea()->activeSubWindow(), SubWindow(editor));
        QVERIFY(editor->SwChanges);
        QVERIFY(window.mClose->isEnabled());
    }
    // After the range error, focus returns to the field holding the refused value.
    if (value == u"5000"_s)
        QCOMPARE(QApplication::focusWidget(), editor->Text1(RewardPoints));
}

void tst_MDIForm1::shouldStopCloseAllAtTheEditorThatRefuses()
{
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    openEditors(fixture, 3);
    QList<FrmSettingsEdit *> editors{window.Editors[1], window.Editors[2], window.Editors[3]};
    for (FrmSettingsEdit *editor : editors)
        markChanged(editor);
    // The first editor's question is answered No, so it closes without saving; the second gets
    // Cancel, which stops Close All before the third is asked.
    fixture.prompts.answers << PromptAnswer::No << PromptAnswer::Cancel;

    window.mCloseAll->trigger();

    QCOMPARE(fixture.prompts.texts(),
             QStringList({closeQuestion(editors[0]->strFile), closeQuestion(editors[1]->strFile)}));
    QCOMPARE(window.OpenEditors, 2);
    QVERIFY(!window.EditorUsed[1]);
    QVERIFY(window.EditorUsed[2] && window.EditorUsed[3]);
    // The editor whose close was cancelled is left active.
    QCOMPARE(window.ActiveEditor, 2);
    QCOMPARE(window.mdiArea()->activeSubWindow(), SubWindow(editors[1]));
    // Unlike a single Close, a Close All stopped by Cancel leaves SwCloseCancelled false.
    QVERIFY(!window.SwCloseCancelled);
}

void tst_MDIForm1::shouldExitOnlyWhenNoEditorRemains()
{
    {
        MainWindowFixture fixture;
        FrmSettingsEdit *editor = fixture.open();
        markChanged(editor);
        const QString question = closeQuestion(editor->strFile);

        // Cancel keeps the changed editor open, so Exit leaves the window visible.
        fixture.prompts.answers.enqueue(PromptAnswer::Cancel);
        fixture.window->mExit->trigger();
        QVERIFY(fixture.window->isVisible());
        QCOMPARE(fixture.window->OpenEditors, 1);
        QCOMPARE(fixture.prompts.texts(), QStringList{question});

        // A second Exit asks the same question again; No discards the change, closes the editor
        // and hides the window.
        fixture.prompts.answers.enqueue(PromptAnswer::No);
        fixture.window->mExit->trigger();
        QCOMPARE(fixture.prompts.texts(), QStringList({question, question}));
        QCOMPARE(fixture.window->OpenEditors, 0);
        QVERIFY(!fixture.window->isVisible());
    }
    {
        MainWindowFixture fixture;
        // With no editor open, Exit hides the window without any prompt.
        fixture.window->mExit->trigger();
        QVERIFY(!fixture.window->isVisible());
        QCOMPARE(fixture.prompts.texts(), QStringList());
    }
}

void tst_MDIForm1::shouldDisableTheFileMenusAndShortcutsWhenTheLastEditorCloses()
{
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    FrmSettingsEdit *editor = fixture.open();
    // A field that enabled its tool before the window closed.
    editor->findChild<QPushButton *>(u"bWarbird"_s)->click();
    // Focusing a ship setting on the page chosen with bWarbird is what enables the all-ships tool.
    editor->Text1(WarbirdEnergy)->setFocus();
    QVERIFY(window.mEditAllShipsValue->isEnabled());

    QSignalSpy findNext(window.mFindNext, &QAction::triggered);
    // Sending the key sequence to the window checks that the shortcut actually reaches the action,
    // not only that it is set.
    QTest::keySequence(&window, window.mFindNext->shortcut());
    QCOMPARE(findNext.size(), 1); // the shortcuts work while a file is open

    window.mClose->trigger();
    QCOMPARE(window.OpenEditors, 0);
    QVERIFY(!window.mSettings->menuAction()->isEnabled());
    QVERIFY(!window.mWindow->menuAction()->isEnabled());
    for (QAction *item : fileDependentItems(window)) {
        QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
        // Items without a shortcut can only be disabled, which was checked above.
        if (item->shortcut().isEmpty())
            continue;
        QSignalSpy triggered(item, &QAction::triggered);
        QTest::keySequence(&window, item->shortcut());
        QVERIFY2(triggered.isEmpty(), qPrintable(item->objectName()));
    }
    // No save notice and no save dialog confirm that none of the disabled shortcuts did anything.
    QCOMPARE(fixture.prompts.notices, QStringList());
    QCOMPARE(fixture.prompts.saveRequests.size(), 0);

    // A file opened again enables the menus, but not the field tools.
    fixture.open();
    QVERIFY(window.mSwapShipSettings->isEnabled());
    QVERIFY(!window.mEditAllShipsValue->isEnabled());
    QVERIFY(!window.mEditAlphanumericSetting->isEnabled());
}

QTEST_MAIN(tst_MDIForm1)
#include "tst_MDIForm1.moc"
