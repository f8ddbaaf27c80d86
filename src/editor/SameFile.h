#pragma once

#include <QString>

// Whether two paths name one file as the file system sees it: true when both
// name the same existing file (so a link, or other letter case on a case-blind
// file system, still matches); otherwise whether their cleaned absolute forms
// are equal, letter case counting.
bool SameFile(const QString &path1, const QString &path2);
