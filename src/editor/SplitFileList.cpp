#include "SplitFileList.h"

#include <QDir>

QStringList SplitFileList(const QString &strNames)
{
    const QChar nul(u'\0');
    const qsizetype folderEnd = strNames.indexOf(nul);
    if (folderEnd < 0)
        return {strNames};

    QString folder = strNames.first(folderEnd);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    QStringList Files;
    for (const QStringView name : QStringView(strNames).sliced(folderEnd + 1).split(nul))
        Files.append(folder + name.toString());
    return Files;
}
