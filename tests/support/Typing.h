#pragma once

#include <QMetaType>
#include <QString>

class QWidget;

// One way characters reach the focused box, for the rows of a test table.
struct Typing {
    // Held on every key press; the press carries the character as its text,
    // the way a keyboard layout delivers Alt+q or AltGr+q.
    Qt::KeyboardModifiers modifiers;
    // The characters are committed at once by an input method instead, as
    // dead keys and compose sequences deliver them.
    bool composed = false;

    void into(QWidget *box, const QString &text) const;
};
Q_DECLARE_METATYPE(Typing)

inline const Typing AltHeld{Qt::AltModifier};
inline const Typing MetaHeld{Qt::MetaModifier};
// How AltGr arrives on some platforms.
inline const Typing CtrlAltHeld{Qt::ControlModifier | Qt::AltModifier};
inline const Typing Composed{Qt::NoModifier, true};
