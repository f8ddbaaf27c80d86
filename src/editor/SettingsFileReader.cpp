#include "SettingsFileReader.h"

#include "LineReader.h"
#include "NotRegularFileReason.h"

#include <QFile>
#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <utility>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct LineParts {
    QString section;
    QString key;
    QString value;
};

// Only the first three colon-separated fields count; a part whose closing
// colon is missing is empty, except the value, which may run to the line end.
LineParts splitLine(const QByteArray &line)
{
    LineParts parts;
    const qsizetype c1 = line.indexOf(':');
    if (c1 < 0)
        return parts;
    parts.section = QString::fromLatin1(line.first(c1));
    const qsizetype c2 = line.indexOf(':', c1 + 1);
    if (c2 < 0)
        return parts;
    parts.key = QString::fromLatin1(line.sliced(c1 + 1, c2 - c1 - 1));
    const qsizetype c3 = line.indexOf(':', c2 + 1);
    parts.value =
        QString::fromLatin1(c3 < 0 ? line.sliced(c2 + 1) : line.sliced(c2 + 1, c3 - c2 - 1));
    return parts;
}

// A tab is not blank: only an empty line or one of spaces is skipped.
bool isBlank(const QByteArray &line)
{
    return std::all_of(line.cbegin(), line.cend(), [](char c) { return c == ' '; });
}

// The search rule's first match in index order, found by hash instead of by
// scanning the catalogue for every line out of place.
class SettingLookup {
public:
    explicit SettingLookup(const MasterCatalogue &catalogue)
    {
        // Descending, so an entry that shares its section and key with a
        // later one wins.
        for (int i = SettingCount; i >= 1; --i) {
            const MasterSetting &entry = catalogue.MasterSettings[i];
            indices.insert({entry.Section, entry.Key}, i);
        }
    }

    // 0 when no entry has this section and key.
    int find(const LineParts &parts) const { return indices.value({parts.section, parts.key}); }

private:
    QHash<std::pair<QString, QString>, int> indices;
};

bool names(const MasterSetting &entry, const LineParts &parts)
{
    return entry.Section == parts.section && entry.Key == parts.key;
}

SettingsFileRead failed(SettingsFileRead::Failure failure, const QString &description = {})
{
    SettingsFileRead read;
    read.failure = failure;
    read.errorDescription = description;
    return read;
}

// The content the document may hold once read: a setting the file lacks may
// be given its default.
qsizetype contentOnceComplete(const SettingsFileRead &read, const MasterCatalogue &catalogue)
{
    qsizetype size = SettingsContentSize(read.values, read.keptLines);
    for (int i = 1; i <= SettingCount; ++i)
        if (!read.found[i])
            size += catalogue.MasterSettings[i].Default.size();
    return size;
}

// Opens the file for reading when it is a regular file; empty when `file` is
// open, otherwise the reason.
QString openRegularFile(const QString &path, QFile &file)
{
    const QByteArray name = QFile::encodeName(path);
    // Anything else is refused before it is opened, as a save refuses it:
    // opening some devices, a watchdog or a tape, does something, and a socket
    // cannot be opened at all.
    struct stat status {};
    if (stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return NotRegularFileReason(status.st_mode);
    // A pipe put at the path meanwhile must not make the open wait for a writer.
    const int handle = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return qt_error_string(errno);
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(handle);
        return NotRegularFileReason(status.st_mode);
    }
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(handle);
        return file.errorString();
    }
    return {};
}

} // namespace

bool SettingsFileRead::lacksSettings() const
{
    return std::find(found.cbegin() + 1, found.cend(), false) != found.cend();
}

QString SettingsFileRead::message(const QString &path) const
{
    const QString cancelled = u"\r\n\r\nOpen cancelled"_s;
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::Open:
        return u"Error opening file: "_s + path + u"\r\n\r\n"_s + errorDescription;
    case Failure::Empty:
        return u"File is empty: "_s + path + cancelled;
    case Failure::Read:
        return u"Error reading from file: "_s + path + u"\r\n\r\n"_s + errorDescription;
    case Failure::Duplicate:
        return u"Duplicated setting: "_s + duplicateSection + u':' + duplicateKey +
               u"\r\nFile: "_s + path + cancelled;
    case Failure::TooMany:
        return u"Too many settings in file: "_s + path + cancelled;
    case Failure::Close:
        return u"Error closing file: "_s + path + u"\r\n\r\n"_s + errorDescription;
    case Failure::NoSettings:
        return u"No valid settings were found in file: "_s + path + cancelled;
    }
    return {};
}

QString SettingsFileRead::result() const
{
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::Empty:
    case Failure::NoSettings:
        return u"0 settings in file"_s;
    case Failure::TooMany:
        return u"Too many settings in file"_s;
    case Failure::Duplicate:
        return u"Duplicated Setting"_s;
    case Failure::Open:
    case Failure::Read:
    case Failure::Close:
        return errorDescription;
    }
    return {};
}

SettingsFileRead ReadSettingsFile(QIODevice &device, const MasterCatalogue &catalogue)
{
    using Failure = SettingsFileRead::Failure;
    SettingsFileRead read;
    const SettingLookup lookup(catalogue);
    LineReader lines(device, LongestSettingsLine);
    QByteArray line;
    for (;;) {
        const LineReader::Next next = lines.next(line);
        if (next == LineReader::Next::Error) {
            read.failure = Failure::Read;
            read.errorDescription = device.errorString();
            return read;
        }
        if (lines.bytesRead() > LargestSettingsFile) {
            read.failure = Failure::Read;
            read.errorDescription = u"File is longer than %1 bytes"_s.arg(LargestSettingsFile);
            return read;
        }
        if (next == LineReader::Next::End)
            break;
        // A line longer than any the writer writes, or a value longer than a
        // field takes: the file is refused rather than held in memory. Either
        // line is longer than the longest value, which names the ceiling.
        const auto refuseLine = [&] {
            read.failure = Failure::Read;
            read.errorDescription =
                u"Line %1 is longer than %2 characters"_s.arg(lines.lineNumber())
                    .arg(LongestSettingValue);
            return read;
        };
        if (next == LineReader::Next::TooLong)
            return refuseLine();
        if (isBlank(line))
            continue;
        LineParts parts = splitLine(line);
        if (parts.value.size() > LongestSettingValue)
            return refuseLine();
        const int k = ++read.lineCount;

        // A line on its own line number sets its entry again, even when an
        // earlier line out of place set it already.
        int index = 0;
        if (k <= SettingCount && names(catalogue.MasterSettings[k], parts)) {
            index = k;
        } else {
            index = lookup.find(parts);
            if (index == 0) {
                read.keptLines += line;
                read.keptLines += "\r\n";
                continue;
            }
            if (read.found[index]) {
                read.failure = Failure::Duplicate;
                read.duplicateSection = parts.section;
                read.duplicateKey = parts.key;
                return read;
            }
        }
        read.values[index] = std::move(parts.value);
        read.found[index] = true;
        if (++read.settingCount > SettingCount) {
            read.failure = Failure::TooMany;
            return read;
        }
    }
    if (read.settingCount == 0) {
        read.failure = Failure::NoSettings;
    } else if (contentOnceComplete(read, catalogue) > LargestSettingsContent) {
        read.failure = Failure::Read;
        read.errorDescription = SettingsContentTooLarge();
    }
    return read;
}

SettingsFileRead ReadSettingsFile(const QString &path, const MasterCatalogue &catalogue)
{
    using Failure = SettingsFileRead::Failure;
    QFile file;
    if (const QString refused = openRegularFile(path, file); !refused.isEmpty())
        return failed(Failure::Open, refused);
    if (file.size() == 0)
        return failed(Failure::Empty);

    SettingsFileRead read = ReadSettingsFile(file, catalogue);
    if (read.failure != Failure::None && read.failure != Failure::NoSettings)
        return read;
    // A failing close outranks finding no settings: the file is closed first.
    file.close();
    if (file.error() != QFileDevice::NoError) {
        read.failure = Failure::Close;
        read.errorDescription = file.errorString();
    }
    return read;
}

void FillMissingSettings(SettingsFileRead &read, const MasterCatalogue &catalogue, bool useDefaults)
{
    for (int i = 1; i <= SettingCount; ++i) {
        if (read.found[i])
            continue;
        read.values[i] = useDefaults ? catalogue.MasterSettings[i].Default : QString();
        read.found[i] = true;
    }
}

QString IncompleteFileQuestion(const QString &path)
{
    return u"The file is incomplete: "_s + path +
           u"\r\n\r\nDo you want the missing fields to be set to default values?"
           u"\r\n(chose \"No\" to leave them blank)"_s;
}
