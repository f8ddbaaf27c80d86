#pragma once

#include "EditorFixture.h"

#include <QString>

class QAction;
class QMdiSubWindow;

// The frame's window of an editor, and the editor of a frame's window.
QMdiSubWindow *SubWindow(FrmSettingsEdit *editor);
FrmSettingsEdit *SubWindowEditor(QMdiSubWindow *window);

// What a window behind a maximized one looks like cannot be seen; the frame
// maximizes whichever window it activates next, so each is looked at while active.
bool ShowsMaximizedWhenActive(MDIForm1 &window, FrmSettingsEdit *editor);

// Whether the user sees all of a control: no widget that holds it cuts any
// of it off.
bool WhollyInView(const QWidget *control);

// The Window menu's item of the window with this caption.
QAction *WindowListItem(MDIForm1 &window, const QString &caption);

// Files opened and windows handled as a user does, one step at a time.
struct WindowScenario {
    // Runs a step: "open" (a new file), "activate N" or "choose N" (from the
    // Window menu), "maximize N", "minimize N" or "restore N" (the window's
    // own buttons),
    // "restore", "minimize", "close" (the menu bar's buttons of the maximized
    // window), "system restore" (the active window's system menu), "minimize
    // from menu N" (window N's system menu), "minimize by button N" (its title
    // bar's button), "close N",
    // "close active" and "close all" (the File menu), "maximize all",
    // "cascade", "cascade by keys" (Alt+W, C), "tile", "tile vertical",
    // "arrange icons";
    // "tab", "page down", "scroll away" (the active window's view moved to its far corner),
    // "ctrl+tab", "ctrl+shift+tab", "caption N" (a click on window N's title bar),
    // "click N" (into Bomb:BombDamageLevel of window N), "click N I" (into
    // field I of window N), "type <text>" (into
    // the focused control), "break N" (empties a ship setting of window N, so
    // that its save is refused), "answer yes|no|cancel" (the next question),
    // "reopen N" (File > Open of window N's file), "find <key>" (Ctrl+F, the
    // key looked for in keys), "find next" (Ctrl+N), "tool <item>" (the
    // Edit menu's item of that name, its dialog cancelled).
    void run(const QString &step);
    // Runs each step, stopping at the first that fails.
    void run(const QStringList &steps);

    // What a user sees of the open windows, slot by slot: each window's
    // state, "covered" for those behind a maximized active window, "*" on the
    // active one; then the uncovered windows from the top down, whose caption
    // the main window shows ("frame" for its own alone) and where the focus
    // is: the window, the control and, in a field, its text with the
    // selection in brackets or the cursor as "|".
    QString seen() const;
    // The main window's caption, the folder of the files left out.
    QString caption() const;

    FrmSettingsEdit *editor(int slot) const { return fixture.window->Editors[slot]; }
    FrmSettingsEdit *active() const { return editor(fixture.window->ActiveEditor); }

    MainWindowFixture fixture;
    int filesOpened = 0;
};
