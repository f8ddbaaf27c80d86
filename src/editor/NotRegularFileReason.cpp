/*
 * Folders get the system's EISDIR message; other non-regular kinds get fixed text.
 */
#include "NotRegularFileReason.h"

#include <cerrno>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

QString NotRegularFileReason(mode_t mode)
{
    return S_ISDIR(mode) ? qt_error_string(EISDIR) : u"Not a regular file"_s;
}
