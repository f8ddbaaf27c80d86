#pragma once

#include <QString>

// The text without the spaces at either end. Only the space counts: a tab or
// another blank stays part of the text.
QString TrimSpaces(const QString &text);
