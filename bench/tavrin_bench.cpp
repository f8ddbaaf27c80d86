// The editor's costly moments. Opening files is timed inside the running event
// loop, from the call until the window is painted and the loop has nothing
// left to do, against a plain window of stock widgets with the same pairs. The
// same figures come offscreen and, when a display is available, under that X
// server (with a window manager, so the main window is really maximized).

#include "EditorSubWindow.h"
#include "FrmSettingsEdit.h"
#include "MDIForm1.h"
#include "MasterCatalogueLoader.h"
#include "ModMain.h"
#include "PlainEditorWindow.h"
#include "Prompts.h"
#include "SettingsFileWriter.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int OnesPerTurn = 2; // single windows counted in each turn

// How often each moment is timed: a full run, or a short one that only shows
// that every moment can be measured.
struct Repeats {
    int runs;
    int turns; // of the opening figures
};
constexpr Repeats FullRun{41, 21};
constexpr Repeats ShortRun{3, 2};
constexpr int EightFiles = 8;

// Answers every prompt with its default; the Open dialog answers with the
// files the benchmark puts in it.
class SilentPrompts : public Prompts {
public:
    QString chosenFiles;

    PromptAnswer message(const QString &, PromptIcon, PromptButtons, PromptAnswer answer,
                         const QString &) override
    {
        return answer;
    }
    OpenDialogResult openDialog(const OpenDialogRequest &) override
    {
        return {true, chosenFiles, 1};
    }
    SaveDialogResult saveDialog(const SaveDialogRequest &) override { return {}; }
    void saveNotice(const QString &) override {}
};

struct Figures {
    double median;
    double p95;
};

Figures figuresOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[std::min(times.size() - 1, times.size() * 95 / 100)]};
}

Figures report(const char *name, const char *platform, const std::vector<double> &times)
{
    const Figures figures = figuresOf(times);
    std::printf("%s platform=%s median_ms=%.2f p95_ms=%.2f\n", name, platform, figures.median,
                figures.p95);
    std::fflush(stdout);
    return figures;
}

std::vector<double> timed(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

double residentMegabytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void deleteClosedWindows()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Notes which windows being opened have been painted: any widget with one of
// the watched object names.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QStringList names) : names(std::move(names))
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    QSet<QObject *> painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && names.contains(watched->objectName()))
            painted.insert(watched);
        return false;
    }

private:
    QStringList names;
};

// Runs `start` from the event loop and returns the milliseconds until
// `windows` watched windows have been painted and the loop is about to wait
// for new events.
double untilPaintedAndIdle(PaintWatch &watch, int windows, const std::function<void()> &start)
{
    QEventLoop loop;
    QElapsedTimer timer;
    double elapsed = 0;
    watch.painted.clear();
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &loop, [&] {
                         if (timer.isValid() && watch.painted.size() >= windows) {
                             elapsed = double(timer.nsecsElapsed()) / 1e6;
                             loop.quit();
                         }
                     });
    QTimer::singleShot(0, &loop, [&] {
        timer.start();
        start();
    });
    loop.exec();
    return elapsed;
}

void waitUntilExposed(QWidget &window)
{
    window.showMaximized();
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
           waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

struct Bench {
    Bench(const char *platform, Repeats repeats) : platform(platform), repeats(repeats) {}

    const char *platform;
    const Repeats repeats;
    QTemporaryDir folder;
    ModMain state;
    SilentPrompts prompts;
    std::unique_ptr<MDIForm1> window;
    QStringList files;

    bool setUp()
    {
        const QString path = MasterFilePath(QCoreApplication::applicationDirPath());
        if (!LoadMasterCatalogue(path, state.Catalogue).ok()) {
            std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
            return false;
        }
        SettingValues values = EmptySettingValues();
        for (int i = 1; i <= SettingCount; ++i)
            values[i] = state.Catalogue.MasterSettings[i].Default;
        const QByteArray bytes = SettingsFileBytes(values, state.Catalogue);
        for (int i = 1; i <= EightFiles; ++i) {
            files.append(folder.filePath(u"zone%1.set"_s.arg(i)));
            QFile out(files.last());
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) < 0)
                return false;
        }
        window = std::make_unique<MDIForm1>(state, prompts, folder.path());
        waitUntilExposed(*window);
        return true;
    }

    FrmSettingsEdit *openEditor()
    {
        window->OpenEditor(files.first());
        QCoreApplication::processEvents();
        return window->Editors[window->ActiveEditor];
    }

    void closeAll()
    {
        window->mdiArea()->closeAllSubWindows();
        deleteClosedWindows();
    }

    // The Open command with the eight files chosen at once in its dialog.
    void openEight()
    {
        QString chosen = folder.path();
        for (const QString &file : files)
            chosen += QChar(0) + file.mid(folder.path().size() + 1);
        prompts.chosenFiles = chosen;
        window->mOpenFile->trigger();
    }

    void residentSize()
    {
        const double mainWindowOnly = residentMegabytes();
        openEight();
        deleteClosedWindows();
        const double opened = residentMegabytes();
        for (int slot = 1; slot < int(window->EditorUsed.size()); ++slot)
            if (window->EditorUsed[slot])
                for (QPushButton *button : window->Editors[slot]->findChildren<QPushButton *>()) {
                    button->click();
                    QCoreApplication::processEvents();
                }
        const double allPages = residentMegabytes();
        std::printf("rss_eight_mb platform=%s main_window_only=%.1f opened=%.1f "
                    "every_page_shown=%.1f\n",
                    platform, mainWindowOnly, opened, allPages);
        std::fflush(stdout);
        closeAll();
    }

    // The plain window, shown in the same frame and the same kind of window as
    // an editor, and the same way.
    void showPlainWindow()
    {
        auto *plain = new EditorSubWindow(
            BuildPlainEditorWindow(state.Catalogue, state.Layout, files.first()));
        window->mdiArea()->addSubWindow(plain);
        window->showOpenedWindow(plain);
    }

    // The three are measured in turns, so that a change in the machine's speed
    // during the run touches them alike; each turn of single windows begins
    // with one that is not counted, so that none follows a different kind.
    void compareOpens()
    {
        residentSize();
        PaintWatch watch({u"PlainEditorWindow"_s, u"FrmSettingsEdit"_s});
        std::vector<double> plainTimes;
        std::vector<double> oneTimes;
        std::vector<double> eightTimes;
        const auto turn = [&](std::vector<double> &times, const std::function<void()> &open) {
            for (int i = 0; i <= OnesPerTurn; ++i) {
                const double ms = untilPaintedAndIdle(watch, 1, open);
                if (i > 0)
                    times.push_back(ms);
                closeAll();
            }
        };
        for (int i = 0; i < repeats.turns; ++i) {
            turn(plainTimes, [&] { showPlainWindow(); });
            turn(oneTimes, [&] { window->OpenEditor(files.first()); });
            eightTimes.push_back(untilPaintedAndIdle(watch, EightFiles, [&] { openEight(); }));
            closeAll();
        }
        const Figures plain = report("plain_open_until_painted", platform, plainTimes);
        const Figures one = report("open_until_painted", platform, oneTimes);
        const Figures eight = report("eight_open", platform, eightTimes);
        std::printf("open_ratios platform=%s one_over_plain=%.2f eight_over_one=%.2f\n", platform,
                    one.median / plain.median, eight.median / one.median);
        std::fflush(stdout);
    }

    // Alternates between two pages and times each switch.
    std::vector<double> pageSwitches(FrmSettingsEdit *editor)
    {
        QPushButton *first = editor->findChild<QPushButton *>(u"bPag1"_s);
        QPushButton *second = editor->findChild<QPushButton *>(u"bWarbird"_s);
        bool toSecond = true;
        return timed(2 * repeats.runs, [&] {
            (toSecond ? second : first)->click();
            toSecond = !toSecond;
            QCoreApplication::processEvents();
        });
    }
};

void benchOffscreen(Bench &bench)
{
    bench.compareOpens();
    std::vector<double> builds;
    for (int i = 0; i < bench.repeats.runs; ++i) {
        // Each window is destroyed before the next one is timed.
        std::unique_ptr<FrmSettingsEdit> editor;
        builds.push_back(timed(1, [&] {
                             editor = std::make_unique<FrmSettingsEdit>(*bench.window);
                             editor->OpenFile(bench.files.first());
                         }).front());
    }
    report("editor_open", bench.platform, builds);
    FrmSettingsEdit *editor = bench.openEditor();
    report("average_pass", bench.platform,
           timed(bench.repeats.runs, [&] { editor->CalculateAverageShipPage(); }));
    report("page_switch", bench.platform, bench.pageSwitches(editor));
    bench.closeAll();
}

void benchX11(Bench &bench)
{
    bench.compareOpens();
    FrmSettingsEdit *editor = bench.openEditor();
    QCursor::setPos(editor->mapToGlobal(QPoint(500, 300)));
    QCoreApplication::processEvents();
    report("page_switch_pointer_inside", bench.platform, bench.pageSwitches(editor));
    bench.closeAll();
}

} // namespace

int main(int argc, char **argv)
{
    // --short: few runs of each; --x11: the run under X that the first one starts.
    const QList<QByteArray> options(argv + 1, argv + argc);
    const bool shortRun = options.contains("--short");
    const bool x11 = options.contains("--x11");
    if (!x11)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // This dispatcher reports "about to wait" only when no posted event is left.
    qputenv("QT_NO_GLIB", "1");
    int status = 0;
    {
        QApplication app(argc, argv);
        Bench bench(x11 ? "xcb" : "offscreen", shortRun ? ShortRun : FullRun);
        if (!bench.setUp())
            return 1;
        QTimer::singleShot(0, &app, [&] {
            if (x11)
                benchX11(bench);
            else
                benchOffscreen(bench);
            QCoreApplication::quit();
        });
        status = app.exec();
    }
    if (x11 || status != 0 || qgetenv("DISPLAY").isEmpty())
        return status;

    QProcess underX;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    underX.setProcessEnvironment(environment);
    underX.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList childOptions{u"--x11"_s};
    if (shortRun)
        childOptions.append(u"--short"_s);
    underX.start(QString::fromLocal8Bit(argv[0]), childOptions);
    underX.waitForFinished(-1);
    return underX.exitStatus() == QProcess::NormalExit ? underX.exitCode() : 1;
}
