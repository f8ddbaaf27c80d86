#pragma once

#include "LayoutTables.h"

#include <QLocale>
#include <QString>

#include <array>

// The texts of the all-ships editor's eight ship boxes, Warbird to Shark.
using ShipBoxTexts = std::array<QString, ShipCount>;

// The average box's text: the boxes read as the numbers they begin with,
// averaged and rounded to two places.
QString AllShipsAverageText(const ShipBoxTexts &boxTexts, const QLocale &locale = QLocale());

// How far each box lies from the average box's text, as "+0%", "-9.09%" or
// "+63.64%"; "+0%" for every box when the average text reads as 0.
ShipBoxTexts AllShipsPercentageTexts(const ShipBoxTexts &boxTexts, const QString &averageText,
                                     const QLocale &locale = QLocale());
