#include "SettingsFileWriter.h"

#include "LayoutTables.h"
#include "NotRegularFileReason.h"
#include "PendingFile.h"
#include "SettingsFileBounds.h"
#include "WriteAll.h"

#include <QFile>

#include <optional>

#include <cerrno>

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

QByteArray SettingsFileBytes(const SettingValues &values, const MasterCatalogue &catalogue,
                             const QByteArray &keptLines)
{
    QByteArray bytes;
    for (int i = 1; i <= SettingCount; ++i)
        bytes += SettingsFileLine(catalogue.MasterSettings[i], values[i]);
    return bytes + keptLines;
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

// What is at the path (links followed), and what saving must keep of it.
struct ExistingFile {
    bool exists = false;  // anything, a folder or a pipe too
    bool regular = false; // the only kind of file a save writes into
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    nlink_t links = 0;

    explicit ExistingFile(const QString &path)
    {
        struct stat status {};
        if (stat(QFile::encodeName(path).constData(), &status) != 0)
            return;
        exists = true;
        regular = S_ISREG(status.st_mode);
        owner = status.st_uid;
        group = status.st_gid;
        mode = status.st_mode;
        links = status.st_nlink;
    }
};

// Why a save refuses what it finds at the path: replacing a pipe, a device or
// a socket with a file, or writing into one, is never what saving means.
SettingsFileWrite notRegularFile(mode_t mode)
{
    return {Failure::Open, NotRegularFileReason(mode)};
}

// Whether this process may do `mode` on the path; errno tells why not.
bool mayAccess(const QString &path, int mode)
{
    return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
}

// Writes over the old content and then cuts the file to the new length: the
// file keeps its owner, group, mode, extended attributes and other names. The
// room for the new content is reserved before the first byte is written, so
// that a full disk leaves the file as it was; a write cut short by the end of
// the program leaves old and new content mixed, never an empty file.
SettingsFileWrite writeInPlace(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    // Where the file system cannot reserve room, the C library does it by
    // reading and writing the file, which needs it open for reading too. A
    // pipe put at the path meanwhile must not make the open wait for a reader.
    constexpr int Flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int handle = open(name.constData(), O_RDWR | Flags);
    if (handle < 0 && errno == EACCES)
        handle = open(name.constData(), O_WRONLY | Flags);
    if (handle < 0)
        return {Failure::Open, qt_error_string(errno)};
    struct stat status {};
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(handle);
        return notRegularFile(status.st_mode);
    }
    QFile file;
    file.open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    const qint64 oldSize = file.size();
    if (const int error = bytes.isEmpty() ? 0 : posix_fallocate(handle, 0, bytes.size())) {
        // A reservation that failed part-way may have lengthened the file.
        file.resize(oldSize);
        return {Failure::Write, qt_error_string(error)};
    }
    if (!WriteAll(handle, bytes))
        return {Failure::Write, qt_error_string(errno)};
    if (!file.resize(bytes.size()))
        return {Failure::Write, file.errorString()};
    // Without a new file to commit, only a sync reports what the disk could not keep.
    if (fsync(handle) != 0)
        return {Failure::Close, qt_error_string(errno)};
    file.close();
    if (file.error() != QFileDevice::NoError)
        return {Failure::Close, file.errorString()};
    return {};
}

// The bytes go to a new file that replaces the old one only once complete.
// Nothing when the file is to be written in place instead: no new file can be
// made beside it (a folder that takes none, no free inode, a quota), or the
// new file cannot keep the old one's owner, group and extended attributes.
std::optional<SettingsFileWrite> replaceWhole(const QString &path, const QByteArray &bytes,
                                              const ExistingFile &target)
{
    PendingFile file(path);
    if (target.exists) {
        if (!file.createInPlaceOf(target.owner, target.group, target.mode))
            return std::nullopt;
    } else if (!file.create()) {
        return SettingsFileWrite{Failure::Open, file.errorString()};
    }
    if (!file.write(bytes))
        return SettingsFileWrite{Failure::Write, file.errorString()};
    if (!file.commit())
        return SettingsFileWrite{Failure::Close, file.errorString()};
    return SettingsFileWrite{};
}

} // namespace

SettingsFileWrite WriteSettingsFileBytes(const QString &path, const QByteArray &bytes)
{
    const ExistingFile target(path);
    if (target.exists && !target.regular)
        return notRegularFile(target.mode);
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

SettingsFileWrite SaveSettingsFile(const QString &path, const SettingValues &values,
                                   const MasterCatalogue &catalogue, const QByteArray &keptLines)
{
    // A file that could not be opened again would hold the values out of reach.
    if (SettingsContentSize(values, keptLines) > LargestSettingsContent)
        return {Failure::Write, SettingsContentTooLarge()};
    return WriteSettingsFileBytes(path, SettingsFileBytes(values, catalogue, keptLines));
}
