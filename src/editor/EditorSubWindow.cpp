#include "EditorSubWindow.h"

#include "DesignScrollArea.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QScopedValueRollback>

EditorSubWindow::EditorSubWindow(QWidget *editor) : editorWidget(editor)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(new DesignScrollArea(editor));
    // Another window gives up the focus before this one becomes the active
    // window: a window deactivated with the focus inside brings that control
    // back with its next change of state, whatever the user has chosen since.
    connect(this, &QMdiSubWindow::aboutToActivate, this, [this] {
        QWidget *focus = QApplication::focusWidget();
        if (focus && !isAncestorOf(focus) && parentWidget()->isAncestorOf(focus))
            focus->clearFocus();
    });
    // The only item of the system menu that can be checked.
    for (QAction *item : systemMenu()->actions())
        if (item->isCheckable())
            systemMenu()->removeAction(item);
}

EditorSubWindow *EditorSubWindow::containing(QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (auto *window = qobject_cast<EditorSubWindow *>(widget))
            return window;
    return nullptr;
}

void EditorSubWindow::controlFocused(QWidget *old, QWidget *now)
{
    // An icon shows none of its controls, so none may take a key: the frame
    // may still focus one when it activates the icon.
    if (isMinimized()) {
        if (now != this)
            setFocus(Qt::OtherFocusReason);
        return;
    }
    // The frame picks a control itself when it shows the window for a new
    // state, and when a click on the window's frame focused the window.
    if (!changingState && old != this && now != this && isAncestorOf(now))
        lastFocus = now;
}

void EditorSubWindow::setStateBehind(Qt::WindowState state)
{
    if (windowState() == state)
        return;
    QWidget *above = windowAbove();
    // The frame activates, raises and focuses every window whose state it
    // changes, but not a disabled one.
    setEnabled(false);
    setWindowState(state);
    setEnabled(true);
    if (above)
        stackUnder(above);
}

QWidget *EditorSubWindow::windowAbove() const
{
    // Siblings stand in the order they are stacked, the top one last.
    const QObjectList &siblings = parentWidget()->children();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i)
        if (auto *window = qobject_cast<QMdiSubWindow *>(siblings[i]))
            return window;
    return nullptr;
}

void EditorSubWindow::focusLastControl()
{
    if (lastFocus && lastFocus->isVisible() && lastFocus->isEnabled()) {
        if (!lastFocus->hasFocus())
            lastFocus->setFocus(Qt::OtherFocusReason);
    } else if (hasFocus() && !isMinimized()) {
        // Out of its icon, a window the user has not been in yet starts on
        // its first control, as a window just opened does.
        focusNextChild();
    }
}

void EditorSubWindow::changeEvent(QEvent *event)
{
    const QScopedValueRollback changing(
        changingState, changingState || event->type() == QEvent::WindowStateChange);
    QMdiSubWindow::changeEvent(event);
}

bool EditorSubWindow::focusNextPrevChild(bool next)
{
    // The frame hides the window while it changes its state; hiding would
    // pass the focus on to the next field, and the next key would change it.
    if (changingState)
        return true;
    return QMdiSubWindow::focusNextPrevChild(next);
}
