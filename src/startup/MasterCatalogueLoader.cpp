/*
 * Reads the master file whole, checks its exact size, decodes its 960 fixed-size records into
 * MasterSetting entries and the table of 960 little-endian integers after them into TabOrder. The
 * decoding fills a local catalogue, which replaces the caller's only after every record has
 * passed, so an error at any stage returns early with nothing changed. Each failure comes back as
 * a MasterCatalogueLoad value, whose message turns the failure kind, the path and any system
 * description into the text shown to the user.
 */
#include "MasterCatalogueLoader.h"

#include "MasterFileRecord.h"
#include "TrimSpaces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

MasterSetting settingFromRecord(const MasterFileRecord &r)
{
    MasterSetting s;
    // Text fields arrive padded with spaces to their fixed width, so only spaces are trimmed from
    // either end.
    s.Section = TrimSpaces(QString::fromLatin1(r.Section));
    s.Key = TrimSpaces(QString::fromLatin1(r.Key));
    s.Default = TrimSpaces(QString::fromLatin1(r.Default));
    s.Min = r.Min;
    s.Max = r.Max;
    // The remark keeps only the bytes its stored length counts: a length of 10 keeps 10 of the 255
    // bytes, and a length above 255 keeps all of them.
    s.Remark = QString::fromLatin1(r.Remark.left(r.RemarkLength));
    s.Type = QString::fromLatin1(r.Type);
    s.MaxLength = r.MaxLength;
    s.Page = r.Page;
    s.Row = r.Row;
    s.Column = r.Column;
    return s;
}

MasterCatalogueLoad failed(MasterCatalogueLoad::Failure failure, const QString &description)
{
    return {failure, description};
}

} // namespace

QString MasterCatalogueLoad::message(const QString &path) const
{
    // A Corrupt failure carries no system description, so its text leaves out the line that Open
    // and Read add.
    const QString advice = u"\r\n\r\nYou must reinstall the application"_s;
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::Open:
        return u"Error opening master file: "_s + path + u"\r\n"_s + errorDescription + advice;
    case Failure::Corrupt:
        return u"Master file is corrupt: "_s + path + advice;
    case Failure::Read:
        return u"Error reading from master file: "_s + path + u"\r\n"_s + errorDescription + advice;
    }
    // Reached only by a failure value outside the enumerators.
    return {};
}

QString MasterFilePath(const QString &programFolder)
{
    return QDir::toNativeSeparators(programFolder + u"/mset.dat"_s);
}

MasterCatalogueLoad LoadMasterCatalogue(const QString &path, MasterCatalogue &catalogue)
{
    using Failure = MasterCatalogueLoad::Failure;
    // A missing file counts as one of length 0. Unlike a binary open that
    // creates it, nothing is ever written into the program folder.
    if (!QFileInfo::exists(path))
        return failed(Failure::Corrupt, {});

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(Failure::Open, file.errorString());
    // The size must equal exactly 960 × 369 + 960 × 4 = 358080 bytes. A shorter or longer file is
    // reported as corrupt before anything is read.
    if (file.size() != MasterFile::FileSize)
        return failed(Failure::Corrupt, {});

    const QByteArray bytes = file.read(MasterFile::FileSize);
    // A short read after the size check is put down to the device's error when there is one, and
    // otherwise to the file ending early.
    if (bytes.size() != MasterFile::FileSize) {
        const QString why = file.error() != QFileDevice::NoError
                                ? file.errorString()
                                : u"The file ended before its last record"_s;
        return failed(Failure::Read, why);
    }

    MasterCatalogue loaded;
    // Record i starts at byte (i − 1) × 369, so record 2 starts at byte 369. Element 0 is left at
    // its default.
    for (int i = 1; i <= MasterFile::RecordCount; ++i) {
        const auto record =
            MasterFileRecord::fromBytes(bytes.constData() + (i - 1) * MasterFileRecord::Size);
        // A negative length is refused here, because left() would give an empty remark rather than
        // an error.
        if (record.RemarkLength < 0)
            return failed(
                Failure::Read,
                u"Record %1 has a negative remark length (%2)"_s.arg(i).arg(record.RemarkLength));
        loaded.MasterSettings[i] = settingFromRecord(record);
    }
    // The tab-order table follows the last record at byte 960 × 369 = 354240, one 4-byte entry per
    // setting.
    const char *tabOrder = bytes.constData() + MasterFile::TabOrderOffset;
    for (int n = 1; n <= MasterFile::RecordCount; ++n)
        loaded.TabOrder[n] = qFromLittleEndian<qint32>(tabOrder + (n - 1) * 4);

    catalogue = std::move(loaded);
    return {};
}
