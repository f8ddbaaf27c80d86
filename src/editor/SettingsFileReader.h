#pragma once

#include "MasterCatalogue.h"
#include "SettingValues.h"
#include "SettingsFileBounds.h"

#include <QString>

#include <vector>

class QIODevice;

// Outcome of reading one settings file: the values it set, or the failure
// that stopped the read. After a failure the values read so far are kept.
struct SettingsFileRead {
    enum class Failure { None, Open, Empty, Read, Duplicate, TooMany, Close, NoSettings };
    Failure failure = Failure::None;
    QString errorDescription; // Open, Read, Close: the system's description, or the line too long
    QString duplicateSection, duplicateKey; // Duplicate: the section and key parts of the line
    SettingValues values = EmptySettingValues();
    // SwFound: whether setting i has its value, from a line or filled in.
    std::vector<bool> found = std::vector<bool>(SettingCount + 1, false);
    // The non-blank lines that set no setting, as read and in file order, each
    // ended by CR LF: a save writes them back after the settings. One block
    // rather than a list, so that a file of short lines costs its size only.
    QByteArray keptLines;
    int lineCount = 0;    // k: non-blank lines read
    int settingCount = 0; // n: lines that set a setting; a setting set twice counts twice

    bool ok() const { return failure == Failure::None; }
    // Some setting 1..960 was not found.
    bool lacksSettings() const;
    // The failure's message text; empty when the read succeeded.
    QString message(const QString &path) const;
    // The status text: empty when the read succeeded.
    QString result() const;
};

// Reads an open device to its end. The device has no name, so Open, Empty and
// Close do not arise here.
SettingsFileRead ReadSettingsFile(QIODevice &device, const MasterCatalogue &catalogue);
// Opens the file without waiting for a pipe's writer, and refuses anything but
// a regular file (Open failure); refuses a 0-byte file (Empty); reads it and
// closes it (Close failure).
SettingsFileRead ReadSettingsFile(const QString &path, const MasterCatalogue &catalogue);

// Gives every setting the file lacks its Default (useDefaults) or the empty
// text, and marks it found.
void FillMissingSettings(SettingsFileRead &read, const MasterCatalogue &catalogue,
                         bool useDefaults);

// The text of the question asked when a file lacks settings.
QString IncompleteFileQuestion(const QString &path);
