#pragma once

#include "LayoutTables.h"
#include "SettingValues.h"

#include <QList>

#include <array>

// The values of the seven group boxes, "All Settings" first (0 unticked, 1 ticked).
using GroupChecks = std::array<qint32, 7>;
// Copy destinations by ship number 1..8 (element 0 unused); non-zero marks a destination.
using DestinationShips = std::array<qint32, ShipCount + 1>;

// The captions of the seven group boxes.
extern const char *const ShipGroupCaptions[7];

// The ship-setting numbers the ticked boxes select, in the order they are visited;
// "All Settings" ticked selects 1..84 whatever the others hold. Only a value of
// exactly 1 counts as ticked.
QList<int> ShipGroupRows(const GroupChecks &Chk);

// Exchanges the texts of two ships for the selected rows. texts is by field index 1..960.
void SwapShipTexts(SettingValues &texts, const LayoutTables &layout, int Ship1, int Ship2,
                   const GroupChecks &Chk);
// Copies the origin ship's texts to every destination for the selected rows.
void CopyShipTexts(SettingValues &texts, const LayoutTables &layout, int Ship1,
                   const DestinationShips &Ship2, const GroupChecks &Chk);
