#pragma once

#include "MasterCatalogue.h"

#include <QString>

// One search of the catalogue by a piece of text in the section, key or
// remark of its entries, blind to case; the values of a document play no part.
class SettingSearch {
public:
    // The options count only when they are exactly 1.
    SettingSearch(const QString &FindText, qint32 FindInSection, qint32 FindInKey,
                  qint32 FindInRemark);

    bool isHit(const MasterSetting &entry) const;
    // The setting at the first of the keyboard positions start..960 that is a
    // hit; 0 when none is.
    int firstHit(const MasterCatalogue &catalogue, int start) const;
    // As firstHit, then once more from position 1 when start lies past it; 0
    // when no position is a hit.
    int nextHit(const MasterCatalogue &catalogue, int start) const;

private:
    QString text; // lower case
    bool inSection;
    bool inKey;
    bool inRemark;
};

// The keyboard position Find Next starts at: the one after the focused
// setting's, 1 after the last; 1 when no field has the focus or the focused
// field is no setting (an average field).
int FindNextStart(bool SwFocus, int Text1_SelectedIndex, const MasterCatalogue &catalogue);
