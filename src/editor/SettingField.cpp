#include "SettingField.h"

#include "FieldEvents.h"
#include "SettingValues.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {

bool carriesCharacter(const QKeyEvent &event)
{
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

SettingField::SettingField(int index, FieldEvents &events, QWidget *parent)
    : QLineEdit(parent), index(index), events(events)
{
    setAcceptDrops(false);
}

qint16 SettingField::KeyAscii(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl+Alt is how AltGr arrives on some platforms: the character it types
    // counts like any other.
    if ((modifiers & Qt::ControlModifier) && (modifiers & Qt::AltModifier))
        return carriesCharacter(event) ? CharacterCode(event.text().at(0)) : 0;
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return 0;
    const int key = event.key();
    if (modifiers & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return qint16(key - Qt::Key_A + 1);
        return key == Qt::Key_Backspace ? 127 : 0;
    }
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    return carriesCharacter(event) ? CharacterCode(event.text().at(0)) : 0;
}

qint16 SettingField::CharacterCode(QChar c)
{
    // Only characters of the single-byte code page can be typed; others are
    // swallowed like a filtered key.
    return c.isPrint() && c.unicode() <= 255 ? qint16(c.unicode()) : qint16(-1);
}

bool SettingField::event(QEvent *event)
{
    // Control combinations are menu shortcuts first, as in any menu-driven
    // program; the field only sees those that no menu item takes.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void SettingField::keyPressEvent(QKeyEvent *event)
{
    qint16 keyAscii = KeyAscii(*event);
    if (keyAscii == 0) {
        if (event->matches(QKeySequence::Paste))
            pasteWithinLimit(QClipboard::Clipboard);
        else if (carriesCharacter(*event))
            event->accept(); // an Alt or Meta combination that no shortcut took
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    if (keyAscii > 0)
        events.Text1_KeyPress(index, keyAscii);
    if (keyAscii <= 0 || !leavesRoomFor(keyAscii)) {
        event->accept();
        return;
    }
    if (keyAscii < 32 || keyAscii == 127) {
        QLineEdit::keyPressEvent(event); // backspace and the editing keys
        return;
    }
    // The box types the character that passed, whatever modifiers carried it.
    const Qt::KeyboardModifiers typing =
        event->modifiers() & ~(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    QKeyEvent typed(QEvent::KeyPress, event->key(), typing, QString(QChar(keyAscii)));
    QLineEdit::keyPressEvent(&typed);
    event->accept();
}

void SettingField::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Text composed by dead keys or an input method is typed text: each of
    // its characters goes through the key handling and the typing limit.
    QString typed;
    for (QChar c : event->commitString()) {
        qint16 keyAscii = CharacterCode(c);
        if (keyAscii > 0)
            events.Text1_KeyPress(index, keyAscii);
        if (keyAscii > 0 && leavesRoomFor(keyAscii, typed.size()))
            typed += QChar(keyAscii);
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(typed, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

qsizetype SettingField::longestTyped() const
{
    return typingLimit > 0 ? qMin<qsizetype>(typingLimit, LongestSettingValue)
                           : LongestSettingValue;
}

bool SettingField::leavesRoomFor(qint16 keyAscii, qsizetype pending) const
{
    if (keyAscii < 32 || keyAscii == 127)
        return true;
    return text().size() - selectedText().size() + pending < longestTyped();
}

void SettingField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from a menu, another window or an icon to the box that had
    // the focus is no focus change of the document. The focus may come back to
    // another box, one the program focused meanwhile.
    if (events.FocusIsOn(index))
        return;
    events.Text1_GotFocus(index);
}

void SettingField::focusOutEvent(QFocusEvent *event)
{
    // The menus, the menu bar and the icon of a minimized window only borrow
    // the focus: it comes back to this box, so neither way is a focus change
    // of the document, and the selection stays.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason ||
        events.FocusParked()) {
        const int start = selectionStart();
        const int length = int(selectedText().size());
        const bool cursorAtStart = cursorPosition() == start;
        QLineEdit::focusOutEvent(event); // it may drop the selection
        if (length > 0)
            setSelection(cursorAtStart ? start + length : start, cursorAtStart ? -length : length);
        return;
    }
    QLineEdit::focusOutEvent(event);
    if (reason == Qt::ActiveWindowFocusReason && !isActiveWindow())
        return;
    events.Text1_LostFocus(index);
}

void SettingField::pasteWithinLimit(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    QString pasted = QGuiApplication::clipboard()->text(mode);
    qsizetype room = qMax<qsizetype>(0, longestTyped() - (text().size() - selectedText().size()));
    // A character outside the basic plane takes two units: it goes whole or not at all.
    if (room > 0 && room < pasted.size() && pasted.at(room).isLowSurrogate() &&
        pasted.at(room - 1).isHighSurrogate())
        --room;
    pasted.truncate(room);
    insert(pasted);
}

void SettingField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteWithinLimit(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SettingField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this,
                [this] { pasteWithinLimit(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void SettingField::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    events.Text1_DblClick(index);
}
