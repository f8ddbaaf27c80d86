// Medians and 95th percentiles of the editor's costly moments: opening an
// editor window, the full average pass and a page switch (offscreen, and under
// an X server with the pointer over the window when a display is available).

#include "FrmSettingsEdit.h"
#include "MDIForm1.h"
#include "MasterCatalogueLoader.h"
#include "ModMain.h"
#include "Prompts.h"
#include "SettingsFileWriter.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int Runs = 41;

// Answers every prompt with its default; the benchmark opens only sound files.
class SilentPrompts : public Prompts {
public:
    PromptAnswer message(const QString &, PromptIcon, PromptButtons, PromptAnswer answer,
                         const QString &) override
    {
        return answer;
    }
    OpenDialogResult openDialog(const OpenDialogRequest &) override { return {}; }
    SaveDialogResult saveDialog(const SaveDialogRequest &) override { return {}; }
    void saveNotice(const QString &) override {}
};

void report(const char *name, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
    std::printf("%s median_ms=%.2f p95_ms=%.2f\n", name, median, p95);
    std::fflush(stdout);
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

struct Bench {
    QTemporaryDir folder;
    ModMain state;
    SilentPrompts prompts;
    std::unique_ptr<MDIForm1> window;
    QString file;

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
        file = folder.filePath(u"zone.set"_s);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(SettingsFileBytes(values, state.Catalogue)) < 0)
            return false;
        out.close();
        window = std::make_unique<MDIForm1>(state, prompts, folder.path());
        window->resize(1100, 850);
        window->show();
        return true;
    }

    FrmSettingsEdit *openEditor()
    {
        window->OpenEditor(file);
        QApplication::processEvents();
        return window->Editors[window->ActiveEditor];
    }

    // Alternates between two pages and times each switch.
    std::vector<double> pageSwitches(FrmSettingsEdit *editor)
    {
        QPushButton *first = editor->findChild<QPushButton *>(u"bPag1"_s);
        QPushButton *second = editor->findChild<QPushButton *>(u"bWarbird"_s);
        bool toSecond = true;
        return timed(2 * Runs, [&] {
            (toSecond ? second : first)->click();
            toSecond = !toSecond;
            QApplication::processEvents();
        });
    }
};

int benchOffscreen(Bench &bench)
{
    std::vector<std::unique_ptr<FrmSettingsEdit>> opened;
    report("editor_open", timed(Runs, [&] {
               opened.push_back(std::make_unique<FrmSettingsEdit>(*bench.window));
               opened.back()->OpenFile(bench.file);
           }));
    opened.clear();
    FrmSettingsEdit *editor = bench.openEditor();
    report("average_pass", timed(Runs, [&] { editor->CalculateAverageShipPage(); }));
    report("page_switch_offscreen", bench.pageSwitches(editor));
    return 0;
}

int benchX11(Bench &bench)
{
    FrmSettingsEdit *editor = bench.openEditor();
    QCursor::setPos(editor->mapToGlobal(QPoint(500, 300)));
    QApplication::processEvents();
    report("page_switch_x11_pointer_inside", bench.pageSwitches(editor));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bool x11 = argc > 1 && qstrcmp(argv[1], "--x11") == 0;
    if (!x11)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int status = 0;
    {
        QApplication app(argc, argv);
        Bench bench;
        if (!bench.setUp())
            return 1;
        status = x11 ? benchX11(bench) : benchOffscreen(bench);
    }
    if (x11 || qgetenv("DISPLAY").isEmpty())
        return status;

    QProcess underX;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    underX.setProcessEnvironment(environment);
    underX.setProcessChannelMode(QProcess::ForwardedChannels);
    underX.start(QString::fromLocal8Bit(argv[0]), {u"--x11"_s});
    underX.waitForFinished(-1);
    return underX.exitCode();
}
