/*
 * Turns the tab-separated catalogue source table into a MasterCatalogue, and writes a catalogue
 * out as master file bytes. ParseCatalogueTable drops line ends and trailing blank lines, checks
 * the header and the row count, then runs checkRow on each row in index order while filling the
 * keyboard order from each row's tab; checkTable then applies the rules that span rows. Parsing
 * stops at the first broken rule, so the error names one row and the catalogue may be only partly
 * filled. MasterFileBytes writes one record per setting, then the keyboard order as little-endian
 * 32-bit numbers.
 */
#include "CatalogueTable.h"

#include "LayoutTables.h"
#include "MasterFileRecord.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

// Compared byte for byte after the CR is removed, so the columns must come in exactly this order.
const QByteArray Header =
    "index\tsection\tkey\tdefault\tmin\tmax\ttype\tmaxlength\tpage\trow\tcolumn\ttab\tremark";
constexpr int ColumnCount = 13;
constexpr int LastRow = 28; // the last grid row whose field ends above the remark line
constexpr int LastColumn = 4;

QString rowError(int row, const QString &rule)
{
    // Row 0 is the header; rows 1 and up are setting indices.
    return u"row %1: %2"_s.arg(row).arg(rule);
}

bool isPlainText(const QByteArray &text)
{
    // Rejects control characters and every byte above 126, so the Latin-1 text read here converts
    // back to the same bytes when it is written.
    for (char c : text)
        if (uchar(c) < 32 || uchar(c) > 126)
            return false;
    return true;
}

// Expected page of a setting index, or 0 for a ship setting (checked by its ship).
int generalPageOf(int index)
{
    // Indices 1 to 91 and 958 and up belong on page 1, 92 to 186 on page 2, and 187 to 285 on page
    // 3; for example, 300 gives 0 and is checked as a ship setting.
    if (index <= 91 || index >= 958)
        return 1;
    if (index <= 186)
        return 2;
    if (index <= 285)
        return 3;
    return 0;
}

int shipNumberAtOffset(int offset)
{
    // ShipOffset holds each of 0 to 7 once for ships 1 to 8, so offset 4 gives ship 6 and offset 5
    // gives ship 5.
    for (int s = 1; s <= ShipCount; ++s)
        if (ShipOffset[s] == offset)
            return s;
    return 0;
}

QString checkRow(int index, const QList<QByteArray> &fields, MasterSetting &s, qint32 &tab)
{
    // Checked first, so every fields.at() call below is in range.
    if (fields.size() != ColumnCount)
        return u"expected %1 tab-separated columns, found %2"_s.arg(ColumnCount).arg(fields.size());
    for (const QByteArray &f : fields)
        if (!isPlainText(f))
            return u"a column holds a character outside printable ASCII"_s;

    bool ok = true;
    // A failed conversion clears ok but the parse goes on, so every column is read before one
    // message reports all numeric columns.
    auto number = [&](int column) {
        bool good = false;
        const qint32 v = fields.at(column).toInt(&good);
        ok = ok && good;
        return v;
    };
    const qint32 rowIndex = number(0);
    s.Section = QString::fromLatin1(fields.at(1));
    s.Key = QString::fromLatin1(fields.at(2));
    s.Default = QString::fromLatin1(fields.at(3));
    s.Min = number(4);
    s.Max = number(5);
    s.Type = QString::fromLatin1(fields.at(6));
    s.MaxLength = number(7);
    s.Page = number(8);
    s.Row = number(9);
    s.Column = number(10);
    tab = number(11);
    s.Remark = QString::fromLatin1(fields.at(12));
    if (!ok)
        return u"index, min, max, maxlength, page, row, column and tab must be whole numbers"_s;
    // Each row must carry its own position, so rows cannot be skipped or reordered.
    if (rowIndex != index)
        return u"index %1 out of order; expected %2"_s.arg(rowIndex).arg(index);

    if (s.Section.isEmpty() || s.Key.isEmpty())
        return u"section and key must not be empty"_s;
    // Only spaces can be at fault here, because control characters were already refused.
    if (s.Section != s.Section.trimmed() || s.Key != s.Key.trimmed() ||
        s.Default != s.Default.trimmed())
        return u"section, key and default must not begin or end with a space"_s;
    // checkTable joins section and key with ':', so a colon inside either would make two different
    // pairs read alike.
    if (s.Section.contains(u':') || s.Key.contains(u':'))
        return u"section and key must not contain ':'"_s;
    // The widths are those of the master file record that MasterFileBytes fills.
    if (s.Section.size() > MasterFileRecord::SectionWidth)
        return u"section longer than %1 characters"_s.arg(MasterFileRecord::SectionWidth);
    if (s.Key.size() > MasterFileRecord::KeyWidth)
        return u"key longer than %1 characters"_s.arg(MasterFileRecord::KeyWidth);
    if (s.Default.size() > MasterFileRecord::DefaultWidth)
        return u"default longer than %1 characters"_s.arg(MasterFileRecord::DefaultWidth);
    if (s.Remark.size() > MasterFileRecord::RemarkWidth)
        return u"remark longer than %1 characters"_s.arg(MasterFileRecord::RemarkWidth);
    if (s.Type != u"A"_s && s.Type != u"N"_s)
        return u"type must be A or N"_s;
    if (s.MaxLength < 0)
        return u"maxlength must not be negative"_s;
    if (s.Row < 1 || s.Row > LastRow || s.Column < 1 || s.Column > LastColumn)
        return u"row must lie in 1..%1 and column in 1..%2"_s.arg(LastRow).arg(LastColumn);
    // Keeps c.TabOrder[tab] in range in the caller.
    if (tab < 1 || tab > SettingCount)
        return u"tab must lie in 1..%1"_s.arg(SettingCount);

    if (const int page = generalPageOf(index)) {
        if (s.Page != page)
            return u"a general setting with this index belongs on page %1"_s.arg(page);
        return {};
    }
    // For example, index 290 gives offset (290 - 286) % 8 = 4, which is ship 6, Weasel, so the row
    // needs section "Weasel" and page 4 - 1 + 6 = 9.
    const int ship = shipNumberAtOffset((index - FirstShipSetting) % 8);
    if (s.Section != QLatin1StringView(ShipNames[ship]))
        return u"a ship setting at this place of its group must have section %1"_s.arg(
            QLatin1StringView(ShipNames[ship]));
    if (s.Page != PageCode::FirstShip - 1 + ship)
        return u"a %1 setting belongs on page %2"_s.arg(QLatin1StringView(ShipNames[ship]))
            .arg(PageCode::FirstShip - 1 + ship);
    return {};
}

// Rules across rows: identities, ship groups, places on a page, keyboard order.
QString checkTable(const MasterCatalogue &c)
{
    QSet<QString> identities;
    QHash<QString, int> placeOwner; // "page/row/column" -> setting index
    for (int i = 1; i <= SettingCount; ++i) {
        const MasterSetting &s = c.MasterSettings[i];
        // Each "section:key" pair may name only one setting.
        const QString identity = s.Section + u':' + s.Key;
        if (identities.contains(identity))
            return rowError(i, u"%1 occurs twice"_s.arg(identity));
        identities.insert(identity);

        // A grid cell of a page holds at most one setting.
        const QString place = u"%1/%2/%3"_s.arg(s.Page).arg(s.Row).arg(s.Column);
        if (placeOwner.contains(place))
            return rowError(i, u"shares its place on page %1 with row %2"_s.arg(s.Page).arg(
                                   placeOwner.value(place)));
        placeOwner.insert(place, i);
    }

    QHash<QString, int> groupOfKey;
    // Each group of eight ship entries starts at its Warbird entry, offset 0. All eight share one
    // key and one grid cell, and no two groups share a key.
    for (int first = FirstShipSetting; first <= LastShipSetting; first += 8) {
        const MasterSetting &warbird = c.MasterSettings[first];
        for (int i = first + 1; i < first + 8; ++i) {
            const MasterSetting &s = c.MasterSettings[i];
            if (s.Key != warbird.Key || s.Row != warbird.Row || s.Column != warbird.Column)
                return rowError(i, u"must share key, row and column with row %1"_s.arg(first));
        }
        if (groupOfKey.contains(warbird.Key))
            return rowError(first, u"ship key %1 is also used by row %2"_s.arg(warbird.Key)
                                       .arg(groupOfKey.value(warbird.Key)));
        groupOfKey.insert(warbird.Key, first);
    }
    return {};
}

} // namespace

CatalogueTable ParseCatalogueTable(const QByteArray &tsv)
{
    CatalogueTable table;
    // Accepts LF or CR LF line ends. Blank lines are removed only at the end, so a final newline
    // is fine but a blank line in the middle fails its row.
    QList<QByteArray> lines = tsv.split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();

    if (lines.isEmpty() || lines.first() != Header) {
        table.error = u"row 0: the header must read: "_s + QString::fromLatin1(Header);
        return table;
    }
    if (lines.size() - 1 != SettingCount) {
        // For example, 958 rows are reported at row 958 and 1000 rows at row 961, the first one
        // too many.
        table.error = u"row %1: the table must have exactly %2 rows, not %3"_s
                          .arg(qMin<qsizetype>(lines.size() - 1, SettingCount + 1))
                          .arg(SettingCount)
                          .arg(lines.size() - 1);
        return table;
    }

    MasterCatalogue &c = table.catalogue;
    for (int i = 1; i <= SettingCount; ++i) {
        qint32 tab = 0;
        // The row is parsed straight into its catalogue slot.
        const QString rule = checkRow(i, lines.at(i).split('\t'), c.MasterSettings[i], tab);
        if (!rule.isEmpty()) {
            table.error = rowError(i, rule);
            return table;
        }
        // 960 rows with distinct tabs in 1..960 make the keyboard order a permutation.
        if (c.TabOrder[tab] != 0) {
            table.error =
                rowError(i, u"tab %1 is also the tab of row %2"_s.arg(tab).arg(c.TabOrder[tab]));
            return table;
        }
        c.TabOrder[tab] = i;
    }
    // Cross-row rules run only once every row has passed on its own.
    table.error = checkTable(c);
    return table;
}

QByteArray MasterFileBytes(const MasterCatalogue &catalogue)
{
    QByteArray out;
    out.reserve(MasterFile::FileSize);
    for (int i = 1; i <= SettingCount; ++i) {
        const MasterSetting &s = catalogue.MasterSettings[i];
        MasterFileRecord r;
        r.Section = s.Section.toLatin1();
        r.Key = s.Key.toLatin1();
        r.Default = s.Default.toLatin1();
        r.Min = s.Min;
        r.Max = s.Max;
        r.Remark = s.Remark.toLatin1();
        // The stored length never exceeds the record's remark width.
        r.RemarkLength = qint32(qMin<qsizetype>(s.Remark.size(), MasterFileRecord::RemarkWidth));
        r.Type = s.Type.toLatin1();
        r.MaxLength = s.MaxLength;
        r.Page = s.Page;
        r.Row = s.Row;
        r.Column = s.Column;
        out.append(r.toBytes());
    }
    for (int n = 1; n <= SettingCount; ++n) {
        char bytes[4];
        // TabOrder[n] is the setting index at keyboard position n.
        qToLittleEndian(catalogue.TabOrder[n], bytes);
        out.append(bytes, 4);
    }
    return out;
}
