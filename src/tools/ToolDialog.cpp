/*
 * Builds the common frame of the tools' dialogs and sends every key through one virtual hook.
 * showEvent installs the dialog as event filter on each child that exists at show time, and takes
 * default-button behaviour away from push buttons. eventFilter then offers each key press to
 * Form_KeyDown before the focused control sees it. keyPressEvent gives the hook the keys that
 * reach the dialog itself, then swallows Esc and Enter so only the hook decides what they do.
 */
#include "ToolDialog.h"

#include "DesignColours.h"
#include "DesignFont.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

QPushButton *ToolButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

QCheckBox *ToolCheckBox(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &place)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    const int tickHeight = box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box);
    box->setGeometry(place.x(), place.y(), place.width(), std::max(place.height(), tickHeight));
    return box;
}

ToolDialog::ToolDialog(const QString &caption, const QSize &clientSize, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setModal(true);
    setFont(DesignFont(8.25));
    setPalette(DesignPalette());
    setAutoFillBackground(true);
}

bool ToolDialog::Form_KeyDown(const QKeyEvent &)
{
    return false;
}

bool ToolDialog::isPlain(const QKeyEvent &event, int key)
{
    // Only Shift, Ctrl and Alt are looked at, so a key held with, say, the keypad modifier still
    // counts as plain.
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held != Qt::NoModifier)
        return false;
    // Asking for Return also accepts the keypad's Enter key, so both keys act alike.
    if (key == Qt::Key_Return)
        return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return event.key() == key;
}

void ToolDialog::showEvent(QShowEvent *event)
{
    // Every control is in place by now: preview their keys, and keep Qt's
    // default button from taking Enter.
    for (QWidget *child : findChildren<QWidget *>()) {
        // Only children that already exist when the dialog is shown get the filter.
        child->installEventFilter(this);
        if (auto *button = qobject_cast<QPushButton *>(child)) {
            button->setAutoDefault(false);
            button->setDefault(false);
        }
    }
    QDialog::showEvent(event);
}

bool ToolDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true stops the event, so the watched control never sees a key that Form_KeyDown
    // handled. Every other event goes on to the default handling.
    if (event->type() == QEvent::KeyPress && Form_KeyDown(*static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void ToolDialog::keyPressEvent(QKeyEvent *event)
{
    if (Form_KeyDown(*event))
        return;
    // Unlike a plain dialog, Esc closes only when Form_KeyDown says so.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        // Accepting the event marks the key as used, so it does not travel on to the parent
        // widget.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
