#pragma once

#include "LayoutTables.h"
#include "MasterSetting.h"

#include <QString>

#include <array>

// The average of one ship setting over the eight ships: each field text read as
// the number it begins with, the sum divided by 8, rounded to two places.
double ShipAverage(const std::array<QString, ShipCount> &shipTexts);

// How far a value lies above or below the rounded average, in per cent, rounded
// to two places; 0 when the average is 0.
double ShipPercentage(double value, double average);

// "(+" or "(", the percentage as text, "%  Avg:", the average field's text, ") ".
QString PercentagePiece(double percentage, const QString &averageText);

// "(Low:" Min "  High:" Max ") " when Min or Max is not 0, else empty.
QString RangePiece(const MasterSetting &entry);

// The first tooltip of a setting pair: the range piece followed by the remark
// (empty when both are empty).
QString SettingTooltip(const MasterSetting &entry);

// The percentage tooltip of a ship field: the percentage piece, the range
// piece, the remark.
QString ShipTooltip(const QString &percentagePiece, const MasterSetting &entry);
