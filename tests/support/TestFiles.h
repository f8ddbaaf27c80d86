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
