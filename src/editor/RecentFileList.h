#pragma once

#include <QString>
#include <QStringList>

// The eight settings files most recently read or saved under a new name, the most recent first.
class RecentFileList {
public:
    static constexpr int Capacity = 8;

    // LoadRecentFiles: takes up to eight lines that name an existing file (not a folder, not a
    // hidden file; an empty line names none), skipping the others; a missing or unreadable file
    // leaves the list empty. A line that is not valid in the encoding of file names is read as
    // Latin-1. Does not rewrite the file.
    void load(const QString &strRecentFile);
    // The list part of AddRecentFile: an entry that names the same file (SameFile) moves to the
    // top in the new spelling; otherwise the new path goes on top and the eighth entry drops out.
    // An empty path is ignored, since an empty entry would end the list, and so is a path with a
    // line feed, which the list file cannot hold.
    void add(const QString &strFile);
    // SaveRecentFiles: one line per entry in the encoding of the system's file names (UTF-8 on
    // Linux), each ended by CR LF. Returns false when the file
    // cannot be written, leaving any old file as it was; the list in memory is unaffected.
    bool save(const QString &strRecentFile) const;
    // Position 0 is the most recent; at most eight entries, none empty.
    const QStringList &entries() const { return RecentFiles; }
    // The caption of menu item `position`: "&" position+1, a blank, the path; a path longer than
    // 53 characters shows its first 25 characters, "..." and its last 25. An "&" in the path is
    // not doubled.
    static QString MenuCaption(int position, const QString &path);

private:
    QStringList RecentFiles;
};
