#pragma once

#include "MasterCatalogue.h"

#include <QString>

#include <vector>

// The longest value a field takes, from a file, an import or a paste. A field
// lays out its whole text at some 70 bytes a character, so one value this long
// costs about 70 MB and half a second to open.
constexpr qsizetype LongestSettingValue = 1024 * 1024;

// The 960 values of one settings file by setting index; element 0 is unused.
using SettingValues = std::vector<QString>;

inline SettingValues EmptySettingValues()
{
    return SettingValues(SettingCount + 1);
}
