/*
 * GUI tests for the recent-files part of the main window's File menu, run through
 * MainWindowFixture, which supplies a temporary folder, a window and recorded prompts with queued
 * answers. recentPart reads the visible actions after Close All, so each test compares the menu as
 * a user sees it. The tests check four things: opening files lists them newest first between two
 * separators and writes recent.dat; a new window built on the same folder shows the same list;
 * choosing an item opens the file like Open, or offers a reload if the file is already open; and
 * failures, whether an unreadable chosen file or a folder in place of recent.dat, leave the list
 * and the file as they were.
 */
#include "EditorFixture.h"
#include "SettingField.h"

#include <QDir>
#include <QMenu>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Field number whose text the reload test edits. A reload is expected to bring back the text "1".
constexpr int BombSafety = 17;

// The shown items of the File menu after "&Close All"; "-" for a separator.
QStringList recentPart(const MDIForm1 &window)
{
    QStringList items;
    bool past = false;
    for (const QAction *action : window.mFile->actions()) {
        // past is updated after the check, so Close All itself is never listed, only the visible
        // actions below it.
        if (past && action->isVisible())
            items.append(action->isSeparator() ? u"-"_s : action->text());
        past = past || action == window.mCloseAll;
    }
    return items;
}
} // namespace

class tst_RecentFilesMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldListTheFirstOpenedFileAboveTheSecondSeparator();
    void shouldListTheSameFilesAfterARestart();
    void shouldOpenAChosenItemLikeOpen();
    void shouldOfferToReloadAChosenItemThatIsOpen();
    void shouldKeepTheListWhenAChosenFileCannotBeRead();
    void shouldCarryOnWithoutAWritableListFile();
};

void tst_RecentFilesMenu::shouldListTheFirstOpenedFileAboveTheSecondSeparator()
{
    MainWindowFixture fixture;
    const MDIForm1 &window = *fixture.window;
    QVERIFY(!QFileInfo::exists(fixture.path(u"recent.dat"_s)));
    // With no list file, only the first separator and Exit show, and the second separator stays
    // hidden until an entry exists.
    QCOMPARE(recentPart(window), (QStringList{u"-"_s, u"E&xit"_s}));
    QVERIFY(window.mSep1->isVisible());
    QVERIFY(!window.m_sep2->isVisible());

    fixture.open();
    const QString path = fixture.path(u"zone.set"_s);

    QCOMPARE(recentPart(window), (QStringList{u"-"_s, u"&1 "_s + path, u"-"_s, u"E&xit"_s}));
    QVERIFY(window.m_sep2->isVisible());
    // One action per entry, named m_reciente_ followed by its zero-based position.
    QCOMPARE(window.m_reciente.size(), 1);
    QCOMPARE(window.m_reciente.first()->objectName(), u"m_reciente_0"_s);
    QCOMPARE(FileBytes(fixture.path(u"recent.dat"_s)), (path + u"\r\n"_s).toLatin1());
    QCOMPARE(fixture.prompts.texts(), QStringList());
}

void tst_RecentFilesMenu::shouldListTheSameFilesAfterARestart()
{
    MainWindowFixture fixture;
    // A name beyond Latin-1 survives the restart too.
    const QString zone = u"\u0417\u043e\u043d\u0430.set"_s;
    for (const QString &name : {u"a.set"_s, u"b.set"_s, zone})
        fixture.open(DefaultValues(), name);
    const QStringList listed = recentPart(*fixture.window);
    QCOMPARE(listed, (QStringList{u"-"_s, u"&1 "_s + fixture.path(zone),
                                  u"&2 "_s + fixture.path(u"b.set"_s),
                                  u"&3 "_s + fixture.path(u"a.set"_s), u"-"_s, u"E&xit"_s}));

    // A second window on the same folder reads recent.dat back, so its menu must equal the first
    // one.
    const MDIForm1 restarted(fixture.state, fixture.prompts, fixture.folder.path());
    QCOMPARE(recentPart(restarted), listed);
    QCOMPARE(restarted.findChild<QAction *>(u"m_reciente_2"_s)->text(),
             u"&3 "_s + fixture.path(u"a.set"_s));
}

void tst_RecentFilesMenu::shouldOpenAChosenItemLikeOpen()
{
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    fixture.open(DefaultValues(), u"a.set"_s);
    fixture.open(DefaultValues(), u"b.set"_s);
    window.mCloseAll->trigger();
    QCOMPARE(window.OpenEditors, 0);
    const QString a = fixture.path(u"a.set"_s);
    const QString b = fixture.path(u"b.set"_s);

    // Chosen by its access key in the open File menu.
    window.mFile->popup(window.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(window.mFile));
    QTest::keyClick(window.mFile, Qt::Key_2);

    QCOMPARE(window.OpenEditors, 1);
    const FrmSettingsEdit *editor = window.Editors[window.ActiveEditor];
    QCOMPARE(editor->strFile, a);
    QCOMPARE(editor->windowTitle(), a);
    QVERIFY(window.mSavefile->isEnabled());
    QCOMPARE(recentPart(window),
             (QStringList{u"-"_s, u"&1 "_s + a, u"&2 "_s + b, u"-"_s, u"E&xit"_s}));
    // Opening a.set moves it to the top, and recent.dat is rewritten in the same order.
    QCOMPARE(FileBytes(fixture.path(u"recent.dat"_s)), (a + u"\r\n"_s + b + u"\r\n"_s).toLatin1());
    QCOMPARE(fixture.prompts.texts(), QStringList());
}

void tst_RecentFilesMenu::shouldOfferToReloadAChosenItemThatIsOpen()
{
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    FrmSettingsEdit *editor = fixture.open();
    const QString path = fixture.path(u"zone.set"_s);
    // The field is changed so that a reload can be seen: the Yes answer must restore "1" and clear
    // SwChanges.
    editor->Text1(BombSafety)->setText(u"0"_s);

    fixture.prompts.answers.enqueue(PromptAnswer::Yes);
    window.m_reciente.first()->trigger();

    QCOMPARE(fixture.prompts.texts(),
             QStringList{path + u" is already being edited\r\n\r\nDo you want to reload it?"_s});
    QCOMPARE(window.OpenEditors, 1);
    QCOMPARE(editor->Text1(BombSafety)->text(), u"1"_s);
    QVERIFY(!editor->SwChanges);
    // Reloading a file that is already listed on top leaves the list at that single entry.
    QCOMPARE(window.RecentFiles().entries(), QStringList{path});
}

void tst_RecentFilesMenu::shouldKeepTheListWhenAChosenFileCannotBeRead()
{
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    fixture.open(DefaultValues(), u"a.set"_s);
    fixture.open(DefaultValues(), u"b.set"_s);
    window.mCloseAll->trigger();
    const QStringList listed = recentPart(window);
    const QByteArray recentList = FileBytes(fixture.path(u"recent.dat"_s));
    QVERIFY(QFile::remove(fixture.path(u"a.set"_s)));

    // The second item is a.set, which was removed just above. Exactly one prompt naming it is
    // expected, no editor opens, and both the menu and recent.dat stay as they were.
    window.findChild<QAction *>(u"m_reciente_1"_s)->trigger();

    QCOMPARE(fixture.prompts.texts().size(), 1);
    QVERIFY(fixture.prompts.texts().first().contains(fixture.path(u"a.set"_s)));
    QCOMPARE(window.OpenEditors, 0);
    QVERIFY(!window.mSavefile->isEnabled());
    QCOMPARE(recentPart(window), listed);
    QCOMPARE(FileBytes(fixture.path(u"recent.dat"_s)), recentList);
}

void tst_RecentFilesMenu::shouldCarryOnWithoutAWritableListFile()
{
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    // A folder where recent.dat belongs can be neither read nor replaced.
    QVERIFY(QDir(fixture.folder.path()).mkdir(u"recent.dat"_s));

    fixture.open(DefaultValues(), u"a.set"_s);
    fixture.open(DefaultValues(), u"b.set"_s);

    // The list file cannot be written, but opening raises no prompt, and the menu still lists both
    // files from memory.
    QCOMPARE(fixture.prompts.texts(), QStringList());
    QCOMPARE(window.OpenEditors, 2);
    QCOMPARE(recentPart(window),
             (QStringList{u"-"_s, u"&1 "_s + fixture.path(u"b.set"_s),
                          u"&2 "_s + fixture.path(u"a.set"_s), u"-"_s, u"E&xit"_s}));
    QVERIFY(QFileInfo(fixture.path(u"recent.dat"_s)).isDir());

    const MDIForm1 restarted(fixture.state, fixture.prompts, fixture.folder.path());
    // The new window finds no readable list, so it shows no recent items.
    QCOMPARE(recentPart(restarted), (QStringList{u"-"_s, u"E&xit"_s}));
    QCOMPARE(fixture.prompts.texts(), QStringList());
}

QTEST_MAIN(tst_RecentFilesMenu)
#include "tst_RecentFilesMenu.moc"
