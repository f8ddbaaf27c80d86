/*
 * Maps every field to one page, then lists each page's fields in keyboard order. Pages are scanned
 * 1..12, so a field shown on two pages belongs to the lower code. The lists are filled first in
 * TabOrder sequence, then with every remaining field by index.
 */
#include "PageMembers.h"

#include "PageLayout.h"

PageMembers::PageMembers(const MasterCatalogue &catalogue, const LayoutTables &layout)
    : pageOfField(FieldCount + 1, PageCode::None)
{
    for (int code = PageCode::General1; code <= PageCode::AverageShip; ++code)
        for (int field : PageFields(code, layout))
            if (pageOfField[field] == PageCode::None)
                pageOfField[field] = code;

    std::vector<bool> placed(FieldCount + 1, false);
    // A field already placed, or on no page, is skipped, so a repeated TabOrder entry stays where
    // it first appeared.
    const auto place = [&](int field) {
        if (placed[field] || pageOfField[field] == PageCode::None)
            return;
        placed[field] = true;
        members[pageOfField[field]].append(field);
    };
    for (int n = 1; n <= SettingCount; ++n)
        if (const int index = catalogue.TabOrder[n]; index >= 1 && index <= SettingCount)
            place(index);
    for (int field = 1; field <= FieldCount; ++field)
        place(field);
}

int PageMembers::pageOf(int field) const
{
    return field >= 1 && field <= FieldCount ? pageOfField[field] : PageCode::None;
}

QList<int> PageMembers::inKeyboardOrder(int pageCode) const
{
    if (pageCode < PageCode::General1 || pageCode > PageCode::AverageShip)
        return {};
    return members[pageCode];
}
