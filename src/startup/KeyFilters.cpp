/*
 * Key filters of the value boxes that set a key code to 0 to swallow it; backspace (8) passes both
 * filters. Code 127 also passes the text filter.
 */
#include "KeyFilters.h"

namespace {
constexpr qint16 Backspace = 8;
}

void FilterNumericKey(qint16 &KeyAscii)
{
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    if (!digit && KeyAscii != '-' && KeyAscii != Backspace)
        KeyAscii = 0;
}

void FilterTextKey(qint16 &KeyAscii)
{
    if ((KeyAscii < 32 || KeyAscii > 127) && KeyAscii != Backspace)
        KeyAscii = 0;
}
