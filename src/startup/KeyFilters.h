#pragma once

#include <QtGlobal>

// Key-press filters of the value boxes: each leaves KeyAscii unchanged when the
// character may be typed and sets it to 0 when the key is to be swallowed.

// Passes digits, "-" and backspace.
void FilterNumericKey(qint16 &KeyAscii);
// Passes character codes 32 to 127 and backspace.
void FilterTextKey(qint16 &KeyAscii);
