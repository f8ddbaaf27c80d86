/*
 * Converts between a list of chosen paths and the single NUL-separated file name of an open
 * dialog: SplitFileList takes the string apart, and JoinFileList builds it from the deepest common
 * folder and each path relative to it.
 */
#include "SplitFileList.h"

#include <QDir>
#include <QFileInfo>

QStringList SplitFileList(const QString &strNames)
{
    const QChar nul(u'\0');
    const qsizetype folderEnd = strNames.indexOf(nul);
    // Without any NUL the string is one full path and is returned unchanged.
    if (folderEnd < 0)
        return {strNames};

    QString folder = strNames.first(folderEnd);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    QStringList Files;
    // With "/home/x", NUL, "a.ini", NUL and "b.ini" this gives "/home/x/a.ini" and "/home/x/b.ini"
    // on Unix; an empty name yields the folder itself.
    for (const QStringView name : QStringView(strNames).sliced(folderEnd + 1).split(nul))
        Files.append(folder + name.toString());
    return Files;
}

namespace {

// The deepest folder that holds every path, in the form QFileInfo::path() gives.
QString commonFolder(const QStringList &paths)
{
    QString folder = QFileInfo(paths.first()).absolutePath();
    const auto holds = [&folder](const QString &path) {
        const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
        return path.startsWith(prefix);
    };
    for (const QString &path : paths)
        while (!holds(QFileInfo(path).absoluteFilePath()) && folder != QFileInfo(folder).path())
            folder = QFileInfo(folder).path();
    return folder;
}

} // namespace

QString JoinFileList(const QStringList &paths)
{
    // A single path carries no folder part and no NUL.
    if (paths.size() == 1)
        return QDir::toNativeSeparators(paths.first());
    const QString folder = commonFolder(paths);
    QString strNames = QDir::toNativeSeparators(folder);
    for (const QString &path : paths)
        strNames += QChar(u'\0') + QDir::toNativeSeparators(QDir(folder).relativeFilePath(path));
    return strNames;
}
