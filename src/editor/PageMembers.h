#pragma once

#include "LayoutTables.h"
#include "MasterCatalogue.h"

#include <QList>

#include <array>
#include <vector>

// Which page shows each field, and the fields of each page in keyboard order:
// the order of the catalogue's TabOrder (a setting it names twice counts where
// it is named first; entries outside 1..960 are skipped), then the settings it
// does not name, by index, then the average fields 961..1044.
class PageMembers {
public:
    PageMembers(const MasterCatalogue &catalogue, const LayoutTables &layout);

    // The page code 1..12 of a field 1..1044; 0 for any other number.
    int pageOf(int field) const;
    // The fields of a page code 1..12 in keyboard order; empty for any other code.
    QList<int> inKeyboardOrder(int pageCode) const;

private:
    std::vector<int> pageOfField;
    std::array<QList<int>, PageCode::AverageShip + 1> members;
};
