#include "SettingsFileWriter.h"

#include "LayoutTables.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

QByteArray SettingsFileLine(const MasterSetting &entry, const QString &value)
{
    QString line = entry.Section + u':' + entry.Key + u':' + value;
    // Of the ship settings only the Warbird lines carry bounds and remark.
    if (entry.Page > PageCode::FirstShip)
        line += u":*"_s;
    else if (entry.Min != entry.Max)
        line += u':' + QString::number(entry.Min) + u':' + QString::number(entry.Max) + u':' +
                entry.Remark;
    else
        line += u":::"_s + entry.Remark;
    return line.toLatin1() + "\r\n"_ba;
}

QByteArray SettingsFileBytes(const SettingValues &values, const MasterCatalogue &catalogue)
{
    QByteArray bytes;
    for (int i = 1; i <= SettingCount; ++i)
        bytes += SettingsFileLine(catalogue.MasterSettings[i], values[i]);
    return bytes;
}

QString SettingsFileWrite::message(const QString &path) const
{
    QString step;
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::Open:
        step = u"Error opening file: "_s;
        break;
    case Failure::Write:
        step = u"Error writing in file: "_s;
        break;
    case Failure::Close:
        step = u"Error closing file: "_s;
        break;
    }
    return step + path + u"\r\n\r\n"_s + errorDescription;
}

namespace {

using Failure = SettingsFileWrite::Failure;

// What saving must keep of a regular file already at the path (links followed).
struct ExistingFile {
    bool exists = false;
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t links = 0;
    QString folder;

    explicit ExistingFile(const QString &path)
    {
        struct stat status {};
        if (stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
            return;
        exists = true;
        owner = status.st_uid;
        group = status.st_gid;
        links = status.st_nlink;
        folder = QFileInfo(QFileInfo(path).canonicalFilePath()).path();
    }
};

// Whether this process may do `mode` on the path; errno tells why not.
bool mayAccess(const QString &path, int mode)
{
    return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
}

// Unbuffered, so a failing write is reported by the write itself rather than
// later by the close. A full disk first gives a short write without an error;
// writing the rest then fails with the reason.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

// Hands the new file to the old one's owner and group; false when this
// process may not.
bool takeOwnership(QSaveFile &file, const ExistingFile &target)
{
    struct stat status {};
    if (fstat(file.handle(), &status) != 0)
        return false;
    if (status.st_uid == target.owner && status.st_gid == target.group)
        return true;
    return fchown(file.handle(), target.owner, target.group) == 0;
}

// Truncates the file and writes it again: its owner, group, mode and other
// names stay, but a failure part-way leaves it cut short.
SettingsFileWrite writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {Failure::Open, file.errorString()};
    if (!writeAll(file, bytes))
        return {Failure::Write, file.errorString()};
    // Without a new file to commit, only a sync reports what the disk could not keep.
    if (fsync(file.handle()) != 0)
        return {Failure::Close, qt_error_string(errno)};
    file.close();
    if (file.error() != QFileDevice::NoError)
        return {Failure::Close, file.errorString()};
    return {};
}

// The bytes go to a new file that replaces the old one only once complete.
// Nothing when the file is to be written in place instead: its folder takes
// no new file, or the new file cannot keep the old one's owner and group.
std::optional<SettingsFileWrite> replaceWhole(const QString &path, const QByteArray &bytes,
                                              const ExistingFile &target)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (target.exists && !mayAccess(target.folder, W_OK | X_OK) && errno == EACCES)
            return std::nullopt;
        return SettingsFileWrite{Failure::Open, file.errorString()};
    }
    if (target.exists && !takeOwnership(file, target))
        return std::nullopt;
    if (!writeAll(file, bytes))
        return SettingsFileWrite{Failure::Write, file.errorString()};
    if (!file.commit())
        return SettingsFileWrite{Failure::Close, file.errorString()};
    return SettingsFileWrite{};
}

} // namespace

SettingsFileWrite WriteSettingsFileBytes(const QString &path, const QByteArray &bytes)
{
    const ExistingFile target(path);
    // Refused with the system's reason, as opening the file itself would be.
    if (target.exists && !mayAccess(path, W_OK))
        return {Failure::Open, qt_error_string(errno)};
    // Replacing a file with other names would leave them the old content.
    if (target.exists && target.links > 1)
        return writeInPlace(path, bytes);
    if (const std::optional<SettingsFileWrite> replaced = replaceWhole(path, bytes, target))
        return *replaced;
    return writeInPlace(path, bytes);
}
