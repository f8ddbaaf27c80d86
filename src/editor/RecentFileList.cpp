#include "RecentFileList.h"

#include "SameFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Folders and hidden files do not count as listed files; an empty path names nothing.
bool namesVisibleFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

// Paths are kept in the encoding of the system's file names. A line that is
// not valid in it comes from a list written in Latin-1 and is read as such.
QString withoutLineEnd(QByteArray line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    const QString path = QFile::decodeName(line);
    return QFile::encodeName(path) == line ? path : QString::fromLatin1(line);
}

} // namespace

void RecentFileList::load(const QString &strRecentFile)
{
    RecentFiles.clear();
    QFile file(strRecentFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Lines after the eighth entry taken are never read.
    while (RecentFiles.size() < Capacity && !file.atEnd()) {
        const QString path = withoutLineEnd(file.readLine());
        if (namesVisibleFile(path))
            RecentFiles.append(path);
    }
}

void RecentFileList::add(const QString &strFile)
{
    // A line feed would split the path into two lines of the list file, each
    // naming another file at the next start.
    if (strFile.isEmpty() || strFile.contains(u'\n'))
        return;
    const auto found = std::find_if(RecentFiles.cbegin(), RecentFiles.cend(),
                                    [&](const QString &entry) { return SameFile(entry, strFile); });
    if (found != RecentFiles.cend())
        RecentFiles.remove(found - RecentFiles.cbegin());
    else if (RecentFiles.size() == Capacity)
        RecentFiles.removeLast();
    RecentFiles.prepend(strFile);
}

bool RecentFileList::save(const QString &strRecentFile) const
{
    // QSaveFile replaces the old file only once the new one is complete.
    QSaveFile file(strRecentFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString &path : RecentFiles)
        file.write(QFile::encodeName(path) + "\r\n");
    return file.commit();
}

QString RecentFileList::MenuCaption(int position, const QString &path)
{
    constexpr qsizetype Longest = 53;
    constexpr qsizetype Kept = 25;
    const QString shown =
        path.size() > Longest ? path.first(Kept) + u"..."_s + path.last(Kept) : path;
    return u"&"_s + QString::number(position + 1) + u' ' + shown;
}
