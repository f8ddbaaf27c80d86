/*
 * Searches the catalogue's entries, in keyboard order, for a lower-cased piece of text. firstHit
 * walks the TabOrder positions from a given start, and nextHit adds one wrap back to position 1.
 * FindNextStart turns the focused setting into the position after it, so repeated Find Next visits
 * the hits in keyboard order and cycles round.
 */
#include "SettingSearch.h"

SettingSearch::SettingSearch(const QString &FindText, qint32 FindInSection, qint32 FindInKey,
                             qint32 FindInRemark)
    : text(FindText.toLower()), inSection(FindInSection == 1), inKey(FindInKey == 1),
      inRemark(FindInRemark == 1)
{
}

bool SettingSearch::isHit(const MasterSetting &entry) const
{
    return (inSection && entry.Section.toLower().contains(text)) ||
           (inKey && entry.Key.toLower().contains(text)) ||
           (inRemark && entry.Remark.toLower().contains(text));
}

int SettingSearch::firstHit(const MasterCatalogue &catalogue, int start) const
{
    // A start below 1 is raised to 1.
    for (int p = qMax(start, 1); p <= SettingCount; ++p) {
        const int index = catalogue.TabOrder[p];
        // The keyboard order is loaded unchecked; a position that names no
        // setting is passed over.
        if (index >= 1 && index <= SettingCount && isHit(catalogue.MasterSettings[index]))
            return index;
    }
    return 0;
}

int SettingSearch::nextHit(const MasterCatalogue &catalogue, int start) const
{
    const int hit = firstHit(catalogue, start);
    // A start of 1 has already covered every position, so the second pass runs only for a later
    // start and rescans from position 1.
    if (hit == 0 && start > 1)
        return firstHit(catalogue, 1);
    return hit;
}

int FindNextStart(bool SwFocus, int Text1_SelectedIndex, const MasterCatalogue &catalogue)
{
    if (!SwFocus)
        return 1;
    for (int p = 1; p <= SettingCount; ++p)
        if (catalogue.TabOrder[p] == Text1_SelectedIndex)
            return p == SettingCount ? 1 : p + 1;
    return 1;
}
