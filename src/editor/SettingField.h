#pragma once

#include <QClipboard>
#include <QLineEdit>

class FieldEvents;

// A value field. Every character typed goes through the owner's key handling
// first, which may swallow it; the typing limit applies to typed characters
// only, so a longer value from a file is kept whole. Typing and pasting never
// make a value longer than a settings file can give back.
class SettingField : public QLineEdit {
    Q_OBJECT
public:
    SettingField(int index, FieldEvents &events, QWidget *parent);

    // 0 sets no limit but the longest value.
    void setTypingLimit(int maxLength) { typingLimit = maxLength; }

    // The character code a key press types, as the key filters see it: 0 for
    // a key that types no character (arrows, function keys, Alt and Meta
    // combinations), -1 for a character outside Latin-1.
    static qint16 KeyAscii(const QKeyEvent &event);
    // The code of one typed character: its Latin-1 code, or -1 when it is not
    // printable or lies outside Latin-1.
    static qint16 CharacterCode(QChar c);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // How long typing and pasting may make the text.
    qsizetype longestTyped() const;
    // Whether one more character fits, with `pending` characters already
    // accepted but not yet in the box.
    bool leavesRoomFor(qint16 keyAscii, qsizetype pending = 0) const;
    // Pasted text is not filtered, but cut to the room the typing limit leaves,
    // by whole characters.
    void pasteWithinLimit(QClipboard::Mode mode);

    int index;
    FieldEvents &events;
    int typingLimit = 0;
};
