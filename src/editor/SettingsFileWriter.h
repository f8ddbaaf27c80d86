#pragma once

#include "MasterCatalogue.h"
#include "SettingValues.h"

#include <QByteArray>
#include <QString>

// One line of a settings file, ended by CR LF, in the starred, bounded or
// unbounded form.
QByteArray SettingsFileLine(const MasterSetting &entry, const QString &value);
// The whole file: 960 lines in setting index order, then the lines kept from
// the file as read that set no setting (each already ended by CR LF).
QByteArray SettingsFileBytes(const SettingValues &values, const MasterCatalogue &catalogue,
                             const QByteArray &keptLines = {});

// Outcome of writing a settings file.
struct SettingsFileWrite {
    enum class Failure { None, Open, Write, Close };
    Failure failure = Failure::None;
    QString errorDescription; // the system's description; empty for None

    bool ok() const { return failure == Failure::None; }
    // The failure's message text; empty when the write succeeded.
    QString message(const QString &path) const;
};

// Replaces the file's content with the bytes; an existing file keeps its
// owner, group, permission bits and extended attributes (its access control
// list among them, and none from its folder when it had none), and at no
// moment of the save does anyone get in whom it keeps out. The file is
// replaced whole, so that a failure leaves it byte for byte as it was, except
// where a new file could not keep what the old one is: a file with more than
// one name, one beside which no new file can be made, or one whose owner,
// group or attributes this process cannot give a new file. Such a file is
// written in place once the room for the new content is reserved: a disk too
// full for it leaves the file as it was.
SettingsFileWrite WriteSettingsFileBytes(const QString &path, const QByteArray &bytes);

// Writes the settings and the kept lines as the settings file at the path.
// Content beyond what any file read may hold is refused (Write) before
// anything is touched.
SettingsFileWrite SaveSettingsFile(const QString &path, const SettingValues &values,
                                   const MasterCatalogue &catalogue, const QByteArray &keptLines);
