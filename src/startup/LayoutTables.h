#pragma once

#include <QtGlobal>

// Page codes of an editor window (PagAct).
namespace PageCode {
constexpr int None = 0;
constexpr int General1 = 1;
constexpr int General2 = 2;
constexpr int General3 = 3;
constexpr int FirstShip = 4; // Warbird; ship s has page code s + 3
constexpr int LastShip = 11; // Shark
constexpr int AverageShip = 12;
} // namespace PageCode

constexpr int ShipCount = 8;
constexpr int AverageShipNumber = 9; // first index of ShipSettingIdx for the average page
constexpr int ShipSettingCount = 84;
constexpr int FirstShipSetting = 286;
constexpr int LastShipSetting = 957;
constexpr int FirstAverageField = 961;
constexpr int FieldCount = 1044;

// Ship names in ShipNumber order (element 0 unused).
extern const char *const ShipNames[ShipCount + 1];

// Place of a ship's entry inside the eight adjacent catalogue entries of one ship
// setting: the catalogue lists Weasel before Terrier (element 0 unused).
constexpr int ShipOffset[ShipCount + 1] = {0, 0, 1, 2, 3, 5, 4, 6, 7};

struct ShipSettingRef {
    qint32 Index = 0;
};

struct PageBounds {
    qint32 First = 0;
    qint32 Last = 0;
};

// The fixed tables that say which field every page shows.
struct LayoutTables {
    // [ship number 1..9][ship-setting number 1..84]; row and column 0 unused.
    ShipSettingRef ShipSettingIdx[AverageShipNumber + 1][ShipSettingCount + 1];
    // [general page 1..3]; element 0 unused.
    PageBounds PageRange[4];

    // Builds both tables; they do not depend on the catalogue's content.
    LayoutTables();
};
