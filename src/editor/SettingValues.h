#pragma once

#include "MasterCatalogue.h"

#include <QString>

#include <vector>

// The 960 values of one settings file by setting index; element 0 is unused.
using SettingValues = std::vector<QString>;

inline SettingValues EmptySettingValues()
{
    return SettingValues(SettingCount + 1);
}
