#pragma once

#include <QByteArray>

class QIODevice;

// Splits a device's bytes into lines. A line ends at CR LF, at CR alone or at
// LF alone: text from other systems ends its lines in LF only. The line ends
// are not part of the lines, and a last line without one is a line all the same.
class LineReader {
public:
    enum class Next { Line, End, Error, TooLong };

    // A line of more than longestLine bytes is refused (TooLong) as soon as
    // it passes that length, so that a wrong file cannot fill the memory.
    LineReader(QIODevice &device, qsizetype longestLine) : device(device), longestLine(longestLine)
    {
    }

    // The next line into `line`; End after the last one, Error when the
    // device fails to read.
    Next next(QByteArray &line);
    // The number of the line that next() gave or refused last, counted from 1.
    qsizetype lineNumber() const { return linesStarted; }
    // The bytes taken from the device so far, some of them perhaps not yet
    // handed out in lines.
    qint64 bytesRead() const { return taken; }

private:
    bool fill();

    QIODevice &device;
    const qsizetype longestLine;
    QByteArray chunk;
    qsizetype at = 0;
    bool afterCr = false;
    qsizetype linesStarted = 0;
    qint64 taken = 0;
};
