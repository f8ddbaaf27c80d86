/*
 * Reads the device in 64 KiB chunks and scans each for the next CR or LF. afterCr remembers a line
 * that ended at CR, so that a LF waiting at the start of the next chunk or call still joins it.
 */
#include "LineReader.h"

#include <QIODevice>

#include <algorithm>

namespace {
constexpr qint64 ChunkSize = 64 * 1024;
}

LineReader::Next LineReader::next(QByteArray &line)
{
    line.clear();
    bool started = false;
    for (;;) {
        if (at == chunk.size()) {
            if (!fill())
                return Next::Error;
            // An empty read ends the input, but a line already begun is returned first.
            if (chunk.isEmpty())
                return started ? Next::Line : Next::End;
        }
        // The LF of a CR LF may arrive in the next chunk.
        if (afterCr) {
            afterCr = false;
            // This LF pairs with the CR before it, so CR LF ends only one line and yields no empty
            // line.
            if (chunk.at(at) == '\n') {
                ++at;
                continue;
            }
        }
        if (!started) {
            started = true;
            ++linesStarted;
        }
        const char *begin = chunk.constData() + at;
        const char *end = chunk.constData() + chunk.size();
        const char *stop = std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
        // Checked before appending, so the line never grows past longestLine.
        if (line.size() + (stop - begin) > longestLine)
            return Next::TooLong;
        line.append(begin, stop - begin);
        at += stop - begin;
        if (stop != end) {
            afterCr = *stop == '\r';
            ++at;
            return Next::Line;
        }
    }
}

bool LineReader::fill()
{
    chunk.resize(ChunkSize);
    const qint64 count = device.read(chunk.data(), ChunkSize);
    if (count < 0)
        return false;
    chunk.resize(count);
    taken += count;
    at = 0;
    return true;
}
