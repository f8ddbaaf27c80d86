/*
 * Writes a whole buffer to a POSIX file descriptor, calling write() again after each partial
 * write.
 */
#include "WriteAll.h"

#include <cerrno>

#include <unistd.h>

bool WriteAll(int handle, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count =
            write(handle, bytes.constData() + written, size_t(bytes.size() - written));
        // An interrupted call is retried.
        if (count < 0 && errno == EINTR)
            continue;
        // A count of 0 also fails, so the loop cannot spin without progress.
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}
