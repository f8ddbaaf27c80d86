/*
 * Runs start-up in a fixed order: ignores the file-size signal, measures the screen and asks about
 * a small one, sets starting values, builds the layout tables, loads the catalogue into the state,
 * then creates and shows the main window. Returning null at any stage tells the caller to end
 * without an event loop.
 */
#include "Main.h"

#include "MDIForm1.h"
#include "MasterCatalogueLoader.h"
#include "ModMain.h"
#include "Prompts.h"

#include <csignal>

std::unique_ptr<MDIForm1> Main(const StartupEnvironment &environment, ModMain &state,
                               Prompts &prompts)
{
    // A save that reaches the file-size limit then fails with its message,
    // instead of ending the program and losing every unsaved window.
    std::signal(SIGXFSZ, SIG_IGN);

    state.Screen = MeasureScreen(environment.screenWidthPx, environment.screenHeightPx,
                                 environment.logicalDpiX, environment.logicalDpiY);
    const QString question = SmallScreenQuestion(state.Screen);
    // A screen judged large enough yields no question; refusing the question ends start-up.
    if (!question.isEmpty() && !prompts.askYesNo(question))
        return nullptr;

    state.FindInKey = 1;
    state.EditShipsLeft = 6120;
    state.EditShipsTop = 2205;
    state.Layout = LayoutTables();

    const QString path = MasterFilePath(environment.programFolder);
    // The loader fills state.Catalogue; on failure its message names the path and start-up ends.
    const MasterCatalogueLoad load = LoadMasterCatalogue(path, state.Catalogue);
    if (!load.ok()) {
        prompts.critical(load.message(path));
        return nullptr;
    }

    // The window keeps references to the state and the prompts, so both must outlive it.
    auto window = std::make_unique<MDIForm1>(state, prompts, environment.programFolder);
    window->showMaximized();
    return window;
}
