#pragma once

#include <QByteArray>

// The on-disk record of mset.dat: 13 fields packed without padding, integers
// 32-bit little-endian, texts one Latin-1 byte per character padded with spaces.
// The generator and the loader both go through this one description.
struct MasterFileRecord {
    QByteArray Section;
    QByteArray Key;
    QByteArray Default;
    qint32 Min = 0;
    qint32 Max = 0;
    QByteArray Remark;
    qint32 RemarkLength = 0;
    qint32 Spare = 0;
    QByteArray Type;
    qint32 MaxLength = 0;
    qint32 Page = 0;
    qint32 Row = 0;
    qint32 Column = 0;

    static constexpr int SectionWidth = 11;
    static constexpr int KeyWidth = 30;
    static constexpr int DefaultWidth = 40;
    static constexpr int RemarkWidth = 255;
    static constexpr int TypeWidth = 1;
    static constexpr int Size = 369;

    // Texts longer than their width are cut; shorter ones are padded with spaces.
    QByteArray toBytes() const;
    // bytes must hold at least Size bytes.
    static MasterFileRecord fromBytes(const char *bytes);
};

namespace MasterFile {
constexpr int RecordCount = 960;
constexpr qint64 TabOrderOffset = qint64(RecordCount) * MasterFileRecord::Size;
constexpr qint64 FileSize = TabOrderOffset + RecordCount * 4;
static_assert(FileSize == 358080);
} // namespace MasterFile
