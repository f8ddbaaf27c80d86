#pragma once

#include <QClipboard>
#include <QLineEdit>

class FieldEvents;

// A value field. Every character typed goes through the owner's key handling
// first, which may swallow it; the typing limit applies to typed characters
// only, so a longer value from a file is kept whole.
class SettingField : public QLineEdit {
    Q_OBJECT
public:
    SettingField(int index, FieldEvents &events, QWidget *parent);

    // 0 sets no limit.
    void setTypingLimit(int maxLength) { typingLimit = maxLength; }

    // The character code a key press types, as the key filters see it; 0 for
    // a key that types nothing (arrows, function keys, Alt combinations).
    static qint16 KeyAscii(const QKeyEvent &event);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool leavesRoomFor(qint16 keyAscii) const;
    // Pasted text is not filtered, but cut to the room the typing limit leaves.
    void pasteWithinLimit(QClipboard::Mode mode);

    int index;
    FieldEvents &events;
    int typingLimit = 0;
};
