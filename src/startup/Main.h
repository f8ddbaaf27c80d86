#pragma once

#include <QString>

#include <memory>

class MDIForm1;
class Prompts;
struct ModMain;

// What the start-up sequence learns of the machine it runs on.
struct StartupEnvironment {
    int screenWidthPx = 0;
    int screenHeightPx = 0;
    qreal logicalDpiX = 96;
    qreal logicalDpiY = 96;
    QString programFolder;
};

// The start-up sequence: screen check, options, layout tables, catalogue, main
// window. Returns the shown main window, or nothing when the program is to end.
std::unique_ptr<MDIForm1> Main(const StartupEnvironment &environment, ModMain &state,
                               Prompts &prompts);
