/*
 * Decides whether two paths name one file: by device and inode when both can be stat'ed, otherwise
 * by comparing their cleaned absolute forms.
 */
#include "SameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

bool identify(const QString &path, struct stat &identity)
{
    return !path.isEmpty() && stat(QFile::encodeName(path).constData(), &identity) == 0;
}

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

bool SameFile(const QString &path1, const QString &path2)
{
    struct stat identity1 {};
    struct stat identity2 {};
    if (identify(path1, identity1) && identify(path2, identity2))
        return identity1.st_dev == identity2.st_dev && identity1.st_ino == identity2.st_ino;
    // Reached when either path is empty or cannot be stat'ed, for example a file not yet created.
    return cleanAbsolute(path1) == cleanAbsolute(path2);
}
