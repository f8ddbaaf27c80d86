/*
 * Program entry: creates the Qt application, the shared state and the prompts, records the primary
 * screen's size and density and the program folder, and runs the start-up sequence.
 */
#include "Main.h"
#include "MDIForm1.h"
#include "ModMain.h"
#include "QtPrompts.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ModMain state;
    QtPrompts prompts(state);

    const QScreen *screen = QGuiApplication::primaryScreen();
    StartupEnvironment environment;
    environment.screenWidthPx = screen->size().width();
    environment.screenHeightPx = screen->size().height();
    environment.logicalDpiX = screen->logicalDotsPerInchX();
    environment.logicalDpiY = screen->logicalDotsPerInchY();
    environment.programFolder = QCoreApplication::applicationDirPath();

    // The window holds the state by reference and is declared after it, so it is destroyed first.
    const std::unique_ptr<MDIForm1> window = Main(environment, state, prompts);
    // The event loop runs only when start-up produced a window; otherwise the program ends with 0.
    return window ? app.exec() : 0;
}
