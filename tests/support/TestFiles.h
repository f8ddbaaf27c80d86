#pragma once

#include "SettingValues.h"

#include <QString>

// Every setting at its catalogue default.
SettingValues DefaultValues();
// Writes a settings file of these values into a folder; returns its path.
QString WriteSettingsFileFixture(const QString &folder, const QString &name,
                                 const SettingValues &values);
// The bytes of a file.
QByteArray FileBytes(const QString &path);
// Makes something other than a regular file at the path: a "folder", a "pipe"
// without a writer, a "socket" as a server listening there leaves, or a
// "device" (a link to the null device, which needs no right to make). False
// when it cannot be made.
bool MakeNode(const QString &path, const QString &kind);
