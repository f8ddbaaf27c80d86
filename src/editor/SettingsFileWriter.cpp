#include "SettingsFileWriter.h"

#include "LayoutTables.h"

#include <QSaveFile>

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

SettingsFileWrite WriteSettingsFileBytes(const QString &path, const QByteArray &bytes)
{
    using Failure = SettingsFileWrite::Failure;
    // The bytes go to a temporary file that replaces the target only on commit.
    // Unbuffered, so a failing write is reported by the write itself rather
    // than later by the commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {Failure::Open, file.errorString()};
    // A full disk first gives a short write without an error; writing the rest
    // then fails with the reason.
    qsizetype written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return {Failure::Write, file.errorString()};
        written += count;
    }
    if (!file.commit())
        return {Failure::Close, file.errorString()};
    return {};
}
