#include "TestFiles.h"

#include "SettingsFileWriter.h"
#include "TestCatalogue.h"

#include <QFile>

SettingValues DefaultValues()
{
    SettingValues values = EmptySettingValues();
    for (int i = 1; i <= SettingCount; ++i)
        values[i] = TestCatalogue().MasterSettings[i].Default;
    return values;
}

QString WriteSettingsFileFixture(const QString &folder, const QString &name,
                                 const SettingValues &values)
{
    const QString path = folder + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(SettingsFileBytes(values, TestCatalogue())) < 0)
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
