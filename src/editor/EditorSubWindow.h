#pragma once

#include <QMdiSubWindow>
#include <QPointer>

// The frame's window around an editor, which scrolls when the window is
// smaller than the editor's design. It keeps the focus where it is while the
// frame changes its state, and offers no "Stay on Top": a window kept above
// the others would hide the one that takes the keys.
class EditorSubWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit EditorSubWindow(QWidget *editor);

    // The window that holds a widget, or is it; null for a widget outside any.
    static EditorSubWindow *containing(QWidget *widget);
    // The editor shown, inside the area that scrolls it.
    QWidget *editor() const { return editorWidget; }

    // Changes the state of a window behind the active one, leaving it where
    // it is in the stack and the active window as it is.
    void setStateBehind(Qt::WindowState state);
    // A control of this window got the focus: the window notes it, unless
    // the frame chose it; an icon takes the focus itself.
    void controlFocused(QWidget *old, QWidget *now);
    // Gives the focus back to the control of the window that had it last.
    void focusLastControl();

protected:
    void changeEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget *windowAbove() const;

    QWidget *const editorWidget;
    bool changingState = false;
    // Kept here: the frame forgets the window's focused control whenever
    // another window becomes the active one.
    QPointer<QWidget> lastFocus;
};
