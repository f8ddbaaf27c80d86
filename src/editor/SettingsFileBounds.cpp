/*
 * Adds the lengths of every value and the kept lines into one size that the read and save paths
 * compare against LargestSettingsContent, and gives the refusal text.
 */
#include "SettingsFileBounds.h"

using namespace Qt::StringLiterals;

qsizetype SettingsContentSize(const SettingValues &values, const QByteArray &keptLines)
{
    qsizetype size = keptLines.size();
    // Index 0 is skipped because that element of SettingValues is unused.
    for (int i = 1; i <= SettingCount; ++i)
        size += values[i].size();
    return size;
}

QString SettingsContentTooLarge()
{
    return u"The values and the lines that name no setting hold more than %1 bytes"_s.arg(
        LargestSettingsContent);
}
