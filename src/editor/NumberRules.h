#pragma once

#include <QLocale>
#include <QString>

// The number rules of the ship averages and of the save's range check.

// The number a text begins with: blanks, tabs and line feeds are skipped
// wherever they stand, "." is always the decimal point, the rest of the text is
// ignored; 0 when the text begins with no number. A magnitude too large for a
// double reads as an infinity of the number's sign, one too small as 0.
double LeadingNumber(QStringView text);

// Rounds to two places, an exact half going to the even neighbour.
double RoundTwoPlaces(double value);

// An average or percentage as text: 15 significant digits, plain decimal form,
// no trailing zeros, with the locale's decimal separator.
QString NumberText(double value, const QLocale &locale = QLocale());

// Reads back a text that NumberText wrote with the same locale; 0 for any other text.
double NumberFromText(const QString &text, const QLocale &locale = QLocale());
