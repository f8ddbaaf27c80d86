/*
 * Runs the start-up function Main with a scripted environment (screen size, two resolution values,
 * program folder) and with prompt answers queued in ScriptedPrompts, which also records every
 * prompt shown. Main returns a window, or null when start-up ends early. The tests then check what
 * was asked, what ModMain holds and what window resulted. The cases cover the small-screen
 * question, a missing catalogue, the initial state, the ship page layout, and a save that reaches
 * the file-size limit. That last case runs in a child process so the limit never reaches the test
 * runner.
 */
#include "ChildProcess.h"
#include "FrmSettingsEdit.h"
#include "MDIForm1.h"
#include "Main.h"
#include "ModMain.h"
#include "ScriptedPrompts.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

class tst_Main : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldAskOnASmallScreen_data();
    void shouldAskOnASmallScreen();
    void shouldEndBeforeTheCatalogueWhenTheAnswerIsNo();
    void shouldEndWithTheCatalogueMessageWhenItIsMissing();
    void shouldShowTheMainWindowWithTheOptionsAndTables();
    void shouldLayOutTheShipPages_data();
    void shouldLayOutTheShipPages();
    void shouldReportASaveThatReachesTheFileSizeLimit();

private:
    // Both resolution values are fixed at 96, so only the screen size and the folder vary between
    // cases.
    static StartupEnvironment environment(int width, int height, const QString &folder)
    {
        return {width, height, 96, 96, folder};
    }
    // The folder that holds the generated mset.dat, from which Main loads the catalogue.
    static QString programFolder() { return QFileInfo(QString::fromUtf8(TAVRIN_MSET_DAT)).path(); }
};

void tst_Main::shouldAskOnASmallScreen_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("question");
    const QString advice = u"\r\n\r\nDo you want to enter the program anyway?"_s;
    const QString first = u"Minimum recommended resolution for this program is 1024x768\r\n"_s;
    // The question appears whenever either dimension is below 1024x768: 800x600 fails both,
    // 1024x720 fails only the height and 1000x900 fails only the width. 1024x768 itself asks
    // nothing.
    QTest::newRow("800x600") << 800 << 600 << first + u"Current resolution is 800x600"_s + advice;
    QTest::newRow("1024x720") << 1024 << 720
                              << first + u"Current resolution is 1024x720"_s + advice;
    QTest::newRow("1000x900") << 1000 << 900
                              << first + u"Current resolution is 1000x900"_s + advice;
    QTest::newRow("1024x768") << 1024 << 768 << QString();
}

void tst_Main::shouldAskOnASmallScreen()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, question);

    ScriptedPrompts prompts;
    // Answering Yes lets start-up continue, so a window exists whether or not the question was
    // asked.
    prompts.answers.enqueue(PromptAnswer::Yes);
    ModMain state;
    const auto window = Main(environment(width, height, programFolder()), state, prompts);

    QVERIFY(window);
    // An empty expected question means no prompt may be shown at all.
    if (question.isEmpty()) {
        QVERIFY(prompts.shown.isEmpty());
        return;
    }
    // Exactly one prompt is shown, and its default answer is No even though the scripted answer
    // was Yes.
    QCOMPARE(prompts.shown.size(), 1);
    const ScriptedPrompts::Shown &asked = prompts.shown.first();
    QCOMPARE(asked.text, question);
    QCOMPARE(asked.title, u"Tavrin"_s);
    QCOMPARE(asked.icon, PromptIcon::Question);
    QCOMPARE(asked.buttons, PromptButtons::YesNo);
    QCOMPARE(asked.defaultAnswer, PromptAnswer::No);
}

void tst_Main::shouldEndBeforeTheCatalogueWhenTheAnswerIsNo()
{
    QTemporaryDir emptyFolder;
    ScriptedPrompts prompts;
    prompts.answers.enqueue(PromptAnswer::No);
    ModMain state;

    // With an 800x600 screen and the answer No, start-up ends at the question, before the
    // catalogue in the empty folder is ever read.
    QVERIFY(!Main(environment(800, 600, emptyFolder.path()), state, prompts));
    QCOMPARE(prompts.shown.size(), 1); // the missing mset.dat is never reported
    // FindInKey stays 0 here, while a full start-up sets it to 1, which shows that the find
    // options were never set.
    QCOMPARE(state.FindInKey, 0);
}

void tst_Main::shouldEndWithTheCatalogueMessageWhenItIsMissing()
{
    QTemporaryDir emptyFolder;
    ScriptedPrompts prompts;
    ModMain state;

    // A 1280x1024 screen skips the question, so the only prompt is the critical catalogue error,
    // which names the folder plus /mset.dat.
    QVERIFY(!Main(environment(1280, 1024, emptyFolder.path()), state, prompts));
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown.first().icon, PromptIcon::Critical);
    QCOMPARE(prompts.shown.first().text, u"Master file is corrupt: "_s + emptyFolder.path() +
                                             u"/mset.dat"_s +
                                             u"\r\n\r\nYou must reinstall the application"_s);
    // A failed start-up must leave no top-level widget behind.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Main::shouldShowTheMainWindowWithTheOptionsAndTables()
{
    ScriptedPrompts prompts;
    ModMain state;
    // The first resolution value (120) differs from the second (96), so the two twip sizes checked
    // below differ.
    const auto window = Main({1280, 1024, 120, 96, programFolder()}, state, prompts);

    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), u"Tavrin 1.1 - Subspace Settings Editor"_s);
    // 1440 twips per inch divided by 120 gives 12 twips per pixel across; divided by 96 it gives
    // 15 down.
    QCOMPARE(state.Screen.TwipsPerPixelX, 12);
    QCOMPARE(state.Screen.TwipsPerPixelY, 15);
    QCOMPARE(state.Screen.ScreenWidthPx, 1280);
    QCOMPARE(state.FindText, QString());
    QCOMPARE(state.FindInSection, 0);
    QCOMPARE(state.FindInKey, 1);
    QCOMPARE(state.FindInRemark, 0);
    QCOMPARE(state.EditShipsLeft, 6120);
    QCOMPARE(state.EditShipsTop, 2205);
    QCOMPARE(state.Catalogue.MasterSettings[960].Section, u"+Maker"_s);
    // The first three pages cover consecutive ranges: 1 to 91, 92 to 186 and 187 to 285.
    QCOMPARE(state.Layout.PageRange[1].First, 1);
    QCOMPARE(state.Layout.PageRange[1].Last, 91);
    QCOMPARE(state.Layout.PageRange[2].First, 92);
    QCOMPARE(state.Layout.PageRange[2].Last, 186);
    QCOMPARE(state.Layout.PageRange[3].First, 187);
    QCOMPARE(state.Layout.PageRange[3].Last, 285);
}

void tst_Main::shouldLayOutTheShipPages_data()
{
    QTest::addColumn<int>("ship");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("index");
    // Warbird numbers 1 and 13 map to 318 and 286. The other ships add their offset, e.g. Shark 84
    // is 462 + 7 = 469 and Terrier 1 is 318 + 5 = 323.
    QTest::newRow("Warbird 1 is the fifth group") << 1 << 1 << 318;
    QTest::newRow("Warbird 13 is the first group") << 1 << 13 << 286;
    QTest::newRow("Javelin 13") << 2 << 13 << 287;
    QTest::newRow("Terrier 1 (offset 5)") << 5 << 1 << 323;
    QTest::newRow("Weasel 1 (offset 4)") << 6 << 1 << 322;
    QTest::newRow("Shark 84") << 8 << 84 << 469;
    QTest::newRow("average 1") << 9 << 1 << 961;
    QTest::newRow("average 84") << 9 << 84 << 1044;
}

void tst_Main::shouldLayOutTheShipPages()
{
    QFETCH(int, ship);
    QFETCH(int, number);
    QFETCH(int, index);
    const LayoutTables tables;
    QCOMPARE(tables.ShipSettingIdx[ship][number].Index, index);
}

void tst_Main::shouldReportASaveThatReachesTheFileSizeLimit()
{
    QTemporaryDir folder;
    const QString path = WriteSettingsFileFixture(folder.path(), u"zone.set"_s, DefaultValues());
    const QByteArray before = FileBytes(path);

    // The limit and whatever it does to the program stay in the child.
    const ChildOutcome child = RunInChild([&] {
        // Restores the default SIGXFSZ action, which ends a process that writes past the limit, so
        // the outcome does not depend on how the test runner set that signal. A child ended this
        // way fails the exited check below.
        std::signal(SIGXFSZ, SIG_DFL);
        ScriptedPrompts prompts;
        ModMain state;
        const auto window = Main(environment(1280, 1024, programFolder()), state, prompts);
        // OpenEditor returns an empty string on success; any other text is an error, and the child
        // then reports that it could not open the file.
        if (!window || !window->OpenEditor(path).isEmpty())
            return QByteArray("cannot open");
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered, to 1000 bytes, so that saving the settings file reaches
        // it.
        limit.rlim_cur = 1000;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return QByteArray("cannot limit");
        const QString status = window->Editors[window->ActiveEditor]->SaveFile();
        // The report is the save's status text followed by every prompt text, one per line, so the
        // parent can compare them all at once.
        return (status + u'\n' + prompts.texts().join(u'\n')).toUtf8();
    });

    QVERIFY2(child.exited, qPrintable(u"ended by signal %1"_s.arg(child.signal)));
    // Where the limit cannot be set, the case is skipped rather than failed.
    if (child.report == "cannot limit")
        QSKIP("cannot limit the size of files");
    // The system's description of EFBIG must appear both as the save status and at the end of the
    // error prompt.
    const QString description = qt_error_string(EFBIG);
    QCOMPARE(QString::fromUtf8(child.report), description + u'\n' + u"Error writing in file: "_s +
                                                  path + u"\r\n\r\n"_s + description);
    // The file must keep its bytes from before the save: a failed save must leave it unchanged.
    QCOMPARE(FileBytes(path), before);
}

QTEST_MAIN(tst_Main)
#include "tst_Main.moc"
