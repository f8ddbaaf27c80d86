#pragma once

#include "ClipSetting.h"
#include "LayoutTables.h"
#include "MasterCatalogue.h"
#include "SettingValues.h"

#include <QString>
#include <QStringList>

#include <vector>

// ExportList for the values of one window (by setting index 1..960): the
// general settings 1..285, then every ship's 84 settings in ship-page order,
// ship by ship, then 958..960. 1-based; nothing is selected.
std::vector<ClipSetting> BuildExportList(const SettingValues &values,
                                         const MasterCatalogue &catalogue,
                                         const LayoutTables &layout);

// "Section:Key:Value", as the clipboard carries it.
QString ClipSettingLine(const ClipSetting &setting);
// The line as the dialogs list it: a line longer than 1000 characters shows
// its first 1000 and "...", since laying out a huge line would stall the list.
QString ClipSettingListLine(const ClipSetting &setting);

// The selected entries of a 1-based list, each line followed by CR LF;
// empty when none is selected.
QString ClipboardSettingsText(const std::vector<ClipSetting> &list);

// The lines of a clipboard text, split as the settings file reader splits
// them: a line ends at CR LF, at CR alone or at LF alone. Every character is
// kept, also one that a settings file cannot hold: the save refuses it.
QStringList ClipboardLines(const QString &text);

// ImportList for a clipboard text: for every line that names a setting, one
// entry per catalogue entry with that section and key, in catalogue order.
// 1-based; empty but for element 0 when no line names a setting.
std::vector<ClipSetting> ParseClipboardSettings(const QString &text,
                                                const MasterCatalogue &catalogue);

// The message that refuses an import holding a value longer than a field
// takes, naming the first such setting; empty when every value fits.
QString LongValueRefusal(const std::vector<ClipSetting> &list);
