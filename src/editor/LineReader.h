#pragma once

#include <QByteArray>

#include <limits>

class QIODevice;

// Splits a device's bytes into lines. A line ends at CR LF, at CR alone or at
// LF alone: text from other systems ends its lines in LF only. The line ends
// are not part of the lines, and a last line without one is a line all the same.
class LineReader {
public:
    enum class Next { Line, End, Error };

    // Of every line, at most keptLength bytes are kept; the rest is dropped up
    // to the line end.
    explicit LineReader(QIODevice &device,
                        qsizetype keptLength = std::numeric_limits<qsizetype>::max())
        : device(device), keptLength(keptLength)
    {
    }

    // The next line into `line`; End after the last one, Error when the
    // device fails to read.
    Next next(QByteArray &line);

private:
    bool fill();

    QIODevice &device;
    const qsizetype keptLength;
    QByteArray chunk;
    qsizetype at = 0;
    bool afterCr = false;
};
