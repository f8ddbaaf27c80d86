/*
 * Turns the ticked group boxes into a list of ship-setting numbers, then swaps or copies ship
 * texts for those numbers. ShipGroupRows expands each ticked box into its stretches of rows.
 * SwapShipTexts and CopyShipTexts walk that list and map each row of a ship to a field index
 * through the layout's ShipSettingIdx table, so both change the one shared texts array in place.
 */
#include "ShipGroups.h"

#include <utility>

const char *const ShipGroupCaptions[7] = {
    "All Settings",
    "Energy/Recharge/Speed/Thrust/Rotation",
    "Guns",
    "Bombs/Mines",
    "Burst/Repel/Decoy/Thor/Brick/Rocket/Portal",
    "Stealth/Cloak/XRadar/AntiWarp",
    "The rest: Bounty/Turret/Soccer/Gravity/etc",
};

namespace {

struct RowStretch {
    int first;
    int last;
};

// By box; "The rest" is the only group of two stretches.
const QList<RowStretch> GroupStretches[7] = {
    {{1, ShipSettingCount}}, {{1, 15}}, {{21, 29}}, {{30, 46}}, {{47, 63}}, {{77, 84}},
    {{16, 20}, {64, 76}},
};

void appendGroup(QList<int> &rows, int box)
{
    for (const RowStretch &stretch : GroupStretches[box])
        for (int n = stretch.first; n <= stretch.last; ++n)
            rows.append(n);
}

} // namespace

QList<int> ShipGroupRows(const GroupChecks &Chk)
{
    QList<int> rows;
    // With "All Settings" ticked, boxes 1..6 are never read, so the list holds 1..ShipSettingCount
    // exactly once.
    if (Chk[0] == 1) {
        appendGroup(rows, 0);
        return rows;
    }
    // Boxes are visited in order, so with boxes 2 and 6 ticked the list is 21..29, then 16..20,
    // then 64..76.
    for (int box = 1; box < int(Chk.size()); ++box)
        if (Chk[box] == 1)
            appendGroup(rows, box);
    return rows;
}

void SwapShipTexts(SettingValues &texts, const LayoutTables &layout, int Ship1, int Ship2,
                   const GroupChecks &Chk)
{
    for (int n : ShipGroupRows(Chk))
        std::swap(texts[layout.ShipSettingIdx[Ship1][n].Index],
                  texts[layout.ShipSettingIdx[Ship2][n].Index]);
}

void CopyShipTexts(SettingValues &texts, const LayoutTables &layout, int Ship1,
                   const DestinationShips &Ship2, const GroupChecks &Chk)
{
    const QList<int> rows = ShipGroupRows(Chk);
    // Element 0 of Ship2 is never read. A destination equal to Ship1 is copied onto itself and
    // stays unchanged.
    for (int d = 1; d <= ShipCount; ++d) {
        if (Ship2[d] == 0)
            continue;
        for (int n : rows)
            texts[layout.ShipSettingIdx[d][n].Index] = texts[layout.ShipSettingIdx[Ship1][n].Index];
    }
}
