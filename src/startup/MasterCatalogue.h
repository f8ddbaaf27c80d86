#pragma once

#include "MasterSetting.h"

#include <vector>

constexpr int SettingCount = 960;

// The catalogue of the 960 settings and their keyboard order. Both tables are
// 1-based like the setting indices: element 0 is unused.
struct MasterCatalogue {
    std::vector<MasterSetting> MasterSettings = std::vector<MasterSetting>(SettingCount + 1);
    std::vector<qint32> TabOrder = std::vector<qint32>(SettingCount + 1, 0);
};
