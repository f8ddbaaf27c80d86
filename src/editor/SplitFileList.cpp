#include "SplitFileList.h"

#include <QDir>
#include <QFileInfo>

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

QString JoinFileList(const QStringList &paths)
{
    if (paths.size() == 1)
        return QDir::toNativeSeparators(paths.first());
    QString strNames = QDir::toNativeSeparators(QFileInfo(paths.first()).absolutePath());
    for (const QString &path : paths)
        strNames += QChar(u'\0') + QFileInfo(path).fileName();
    return strNames;
}
