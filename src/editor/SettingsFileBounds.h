#pragma once

#include "MasterFileRecord.h"
#include "SettingValues.h"

#include <QByteArray>
#include <QString>

// How much a settings file may hold. A field lays out its whole value, at 50 to
// 100 bytes a character, so the values of a file and the lines kept with them
// that set no setting are bounded together. The same bound holds when a file
// is read and when it is saved, so that every file read can be saved unchanged
// and every file saved can be read again.
constexpr qsizetype LargestSettingsContent = 2 * 1024 * 1024;

// The longest line the writer writes: the longest value with the widest
// section, key, bounds ("-2147483648") and remark a catalogue entry can have,
// and the five colons between them. A file with a longer line, or with a value
// longer than a field takes, is refused as unreadable, naming the line, rather
// than read into memory whole.
constexpr qsizetype LongestSettingsLine = LongestSettingValue + MasterFileRecord::SectionWidth +
                                          MasterFileRecord::KeyWidth + 2 * 11 +
                                          MasterFileRecord::RemarkWidth + 5;

// The largest file read: the largest content in 960 lines of the widest form.
// A larger file is refused while it is read, before it fills the memory.
constexpr qint64 LargestSettingsFile =
    LargestSettingsContent + SettingCount * (LongestSettingsLine - LongestSettingValue + 2);

// The bytes that count against the bound: every value and the kept lines.
qsizetype SettingsContentSize(const SettingValues &values, const QByteArray &keptLines);

// Why content beyond the bound is neither read nor saved.
QString SettingsContentTooLarge();
