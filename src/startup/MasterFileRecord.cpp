/*
 * Writes and parses one fixed-size record field by field in the same order, so toBytes and
 * fromBytes mirror each other exactly. The text widths and integer fields add up to
 * 11+30+40+4+4+255+4+4+1+16 = 369 bytes.
 */
#include "MasterFileRecord.h"

#include <QtEndian>

namespace {

void putText(QByteArray &out, const QByteArray &text, int width)
{
    // A 5-byte text in an 11-byte field gets 6 spaces, and a 15-byte text is cut to 11 with no
    // padding.
    out.append(text.left(width));
    out.append(width - qMin<qsizetype>(text.size(), width), ' ');
}

void putInt(QByteArray &out, qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

class RecordReader {
public:
    explicit RecordReader(const char *bytes) : next(bytes) {}
    QByteArray text(int width)
    {
        // The bytes are copied with their padding. Trimming is left to the reader of the record.
        QByteArray t(next, width);
        next += width;
        return t;
    }
    qint32 integer()
    {
        // The byte order is little-endian whatever the host's own order is.
        const qint32 v = qFromLittleEndian<qint32>(next);
        next += 4;
        return v;
    }

private:
    const char *next;
};

} // namespace

QByteArray MasterFileRecord::toBytes() const
{
    QByteArray out;
    out.reserve(Size);
    putText(out, Section, SectionWidth);
    putText(out, Key, KeyWidth);
    putText(out, Default, DefaultWidth);
    putInt(out, Min);
    putInt(out, Max);
    putText(out, Remark, RemarkWidth);
    // RemarkLength and Spare are written as the record holds them, not worked out from Remark.
    putInt(out, RemarkLength);
    putInt(out, Spare);
    putText(out, Type, TypeWidth);
    putInt(out, MaxLength);
    putInt(out, Page);
    putInt(out, Row);
    putInt(out, Column);
    return out;
}

MasterFileRecord MasterFileRecord::fromBytes(const char *bytes)
{
    RecordReader in(bytes);
    MasterFileRecord r;
    r.Section = in.text(SectionWidth);
    r.Key = in.text(KeyWidth);
    r.Default = in.text(DefaultWidth);
    r.Min = in.integer();
    r.Max = in.integer();
    r.Remark = in.text(RemarkWidth);
    r.RemarkLength = in.integer();
    r.Spare = in.integer();
    r.Type = in.text(TypeWidth);
    r.MaxLength = in.integer();
    r.Page = in.integer();
    r.Row = in.integer();
    r.Column = in.integer();
    return r;
}
