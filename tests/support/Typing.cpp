/*
 * Sends text to a widget either as one input-method commit or as a key click per character
 * carrying the configured modifiers.
 */
#include "Typing.h"

#include <QInputMethodEvent>
#include <QtTest>

void Typing::into(QWidget *box, const QString &text) const
{
    if (composed) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(box, &commit);
        return;
    }
    for (QChar c : text) {
        // Only ASCII letters and digits get a key code, the upper-case code point as Qt key codes
        // use; anything else goes as Key_unknown with just its text.
        const bool letterOrDigit = c.unicode() < 128 && c.isLetterOrNumber();
        const auto key = letterOrDigit ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, box, key, QString(c), modifiers);
    }
}
