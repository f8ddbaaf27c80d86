/*
 * Defines the ship names and fills the layout tables: for each ship and ship-setting number, the
 * index of the field shown, and the index bounds of the three general pages.
 */
#include "LayoutTables.h"

const char *const ShipNames[ShipCount + 1] = {
    "", "Warbird", "Javelin", "Spider", "Leviathan", "Terrier", "Weasel", "Lancaster", "Shark"};

namespace {

// Setting index of the Warbird entry of each ship-setting number 1..84: the
// program's own order of the ship settings, not catalogue order.
constexpr qint32 WarbirdSettingIndex[ShipSettingCount] = {
    318, 358, 398, 310, 350, 390, 302, 342, 382, 294, 334, 374, //
    286, 326, 366, 894, 902, 910, 918, 878, 526, 598, 662, 622, //
    630, 614, 646, 638, 654, 534, 606, 718, 702, 710, 670, 678, //
    686, 694, 726, 774, 782, 734, 766, 750, 758, 742, 478, 550, //
    790, 798, 470, 542, 510, 558, 502, 574, 486, 582, 494, 566, //
    830, 518, 590, 838, 846, 886, 854, 862, 870, 806, 814, 822, //
    926, 934, 942, 950, 414, 446, 406, 438, 422, 454, 430, 462,
};

} // namespace

LayoutTables::LayoutTables()
{
    // The Warbird row comes from the fixed table, in the program's own order of ship settings.
    for (int n = 1; n <= ShipSettingCount; ++n)
        ShipSettingIdx[1][n].Index = WarbirdSettingIndex[n - 1];
    for (int s = 2; s <= ShipCount; ++s)
        for (int n = 1; n <= ShipSettingCount; ++n)
            ShipSettingIdx[s][n].Index = ShipSettingIdx[1][n].Index + ShipOffset[s];
    for (int n = 1; n <= ShipSettingCount; ++n)
        ShipSettingIdx[AverageShipNumber][n].Index = FirstAverageField - 1 + n;

    PageRange[1] = {1, 91};
    PageRange[2] = {92, 186};
    PageRange[3] = {187, 285};
}
