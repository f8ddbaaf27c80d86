#pragma once

#include <QString>
#include <QStringList>

// The chosen paths of the open dialog's file name: one full path, or the folder and the names
// separated by NUL characters. The folder gets a separator unless it already ends in one.
// Nothing is sorted or removed.
QStringList SplitFileList(const QString &strNames);

// The open dialog's file name for the chosen files: the path of a single file, or the
// folder that holds them all followed by each one's name, NUL-separated. A file in a
// folder below that one is named with its folder path relative to it, so that
// SplitFileList gives back every path as chosen.
QString JoinFileList(const QStringList &paths);
