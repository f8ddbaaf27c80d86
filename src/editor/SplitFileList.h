#pragma once

#include <QString>
#include <QStringList>

// The chosen paths of the open dialog's file name: one full path, or the folder and the names
// separated by NUL characters. The folder gets a separator unless it already ends in one.
// Nothing is sorted or removed.
QStringList SplitFileList(const QString &strNames);

// The open dialog's file name for the chosen files of one folder: the path of a single
// file, or the folder followed by each name, NUL-separated.
QString JoinFileList(const QStringList &paths);
