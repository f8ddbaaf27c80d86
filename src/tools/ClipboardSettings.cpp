/*
 * Builds and parses the 1-based lists of section, key and value entries that carry settings to and
 * from the clipboard. BuildExportList reads each setting's value in page order, and
 * ClipboardSettingsText turns the selected entries into lines. ParseClipboardSettings splits a
 * pasted text with ClipboardLines and maps each "Section:Key:Value" line onto the catalogue
 * entries with that name, and LongValueRefusal then checks the values against the field length.
 * Element 0 of every list is a placeholder, so each loop over a list starts at 1.
 */
#include "ClipboardSettings.h"

#include "TrimSpaces.h"

#include <QHash>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The last general setting index: the export writes 1..285 in index order before any ship setting.
constexpr int LastGeneralSetting = 285;

// One unselected entry for a setting index, with the catalogue's section and key and the window's
// value at that index.
ClipSetting exportEntry(int index, const SettingValues &values, const MasterCatalogue &catalogue)
{
    const MasterSetting &entry = catalogue.MasterSettings[index];
    return {index, entry.Section, entry.Key, values[index], false};
}

using SectionAndKey = std::pair<QString, QString>;

// Every catalogue entry of a section and key, in index order.
QHash<SectionAndKey, QList<int>> entriesByName(const MasterCatalogue &catalogue)
{
    // Indexes are appended in rising order, so each name's list stays in catalogue order, and a
    // name that several entries share maps to all of them.
    QHash<SectionAndKey, QList<int>> entries;
    for (int j = 1; j <= SettingCount; ++j) {
        const MasterSetting &entry = catalogue.MasterSettings[j];
        entries[{entry.Section, entry.Key}].append(j);
    }
    return entries;
}

} // namespace

std::vector<ClipSetting> BuildExportList(const SettingValues &values,
                                         const MasterCatalogue &catalogue,
                                         const LayoutTables &layout)
{
    // Element 0 is an empty placeholder, so list positions match the 1-based convention; the
    // reserve allows for it plus one entry per setting.
    std::vector<ClipSetting> list(1);
    list.reserve(SettingCount + 1);
    for (int index = 1; index <= LastGeneralSetting; ++index)
        list.push_back(exportEntry(index, values, catalogue));
    // Ship settings are reached through the layout's ShipSettingIdx, so they follow ship-page
    // order; indexes 286..LastShipSetting are taken only through this table.
    for (int s = 1; s <= ShipCount; ++s)
        for (int n = 1; n <= ShipSettingCount; ++n)
            list.push_back(exportEntry(layout.ShipSettingIdx[s][n].Index, values, catalogue));
    for (int index = LastShipSetting + 1; index <= SettingCount; ++index)
        list.push_back(exportEntry(index, values, catalogue));
    return list;
}

QString ClipSettingLine(const ClipSetting &setting)
{
    return setting.Section + u':' + setting.Key + u':' + setting.Value;
}

QString ClipSettingListLine(const ClipSetting &setting)
{
    // Listed counts characters, not UTF-16 units: a line of 1000 characters that include surrogate
    // pairs has more than 1000 units but is still returned whole.
    constexpr qsizetype Listed = 1000;
    const QString line = ClipSettingLine(setting);
    // Counted in characters: a character beyond the BMP is a pair of
    // surrogates, never cut in two.
    qsizetype end = 0;
    for (qsizetype count = 0; count < Listed && end < line.size(); ++count) {
        // A high surrogate at the end, or one not followed by a low surrogate, counts as one
        // character on its own.
        const bool pair = line.at(end).isHighSurrogate() && end + 1 < line.size() &&
                          line.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    // The line is cut only when characters remain after the first 1000, so a line of exactly 1000
    // gets no "...".
    return end < line.size() ? line.first(end) + u"..."_s : line;
}

QString ClipboardSettingsText(const std::vector<ClipSetting> &list)
{
    QString text;
    // Index 0 is the placeholder and is never written; every line, the last included, gets its CR
    // LF.
    for (std::size_t i = 1; i < list.size(); ++i)
        if (list[i].Selected)
            text += ClipSettingLine(list[i]) + u"\r\n"_s;
    return text;
}

QStringList ClipboardLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    // A CR directly followed by LF ends one line, not two. For "a\r\nb", the CR at 1 yields "a",
    // at moves past the LF, start becomes 3, and the tail yields "b".
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, at - start));
        if (c == u'\r' && at + 1 < text.size() && text.at(at + 1) == u'\n')
            ++at;
        start = at + 1;
    }
    // A text that ends in a line break adds no empty last line, while an empty line between two
    // breaks is kept as an empty string.
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

std::vector<ClipSetting> ParseClipboardSettings(const QString &text,
                                                const MasterCatalogue &catalogue)
{
    // The name lookup is built once per parse, not once per line.
    const QHash<SectionAndKey, QList<int>> entries = entriesByName(catalogue);
    std::vector<ClipSetting> list(1);
    for (const QString &rawLine : ClipboardLines(text)) {
        const QString line = TrimSpaces(rawLine);
        // p1 < 1 rejects both a line with no colon and one starting with a colon, so the section
        // is never empty; the key may be empty.
        const qsizetype p1 = line.indexOf(u':');
        if (p1 < 1)
            continue;
        const qsizetype p2 = line.indexOf(u':', p1 + 1);
        if (p2 < 0)
            continue;
        // Text after a third colon is dropped, and without one the value runs to the end of the
        // line. For "A:B:c:d" p1 is 1, p2 is 3 and p3 is 5, so the value is "c".
        qsizetype p3 = line.indexOf(u':', p2 + 1);
        if (p3 < 0)
            p3 = line.size();
        const QString section = line.first(p1);
        const QString key = line.sliced(p1 + 1, p2 - p1 - 1);
        const QString value = line.sliced(p2 + 1, p3 - p2 - 1);
        // A name missing from the catalogue adds nothing; a name shared by several entries adds
        // one unselected entry per catalogue index, each with the same value.
        for (int j : entries.value({section, key}))
            list.push_back({j, section, key, value, false});
    }
    return list;
}

QString LongValueRefusal(const std::vector<ClipSetting> &list)
{
    // Only the first offending entry in list order is named. Lengths are QString sizes, counted in
    // UTF-16 units.
    for (std::size_t i = 1; i < list.size(); ++i)
        if (list[i].Value.size() > LongestSettingValue)
            return u"Value of "_s + list[i].Section + u':' + list[i].Key + u" is longer than "_s +
                   QString::number(LongestSettingValue) + u" characters\r\n\r\nImport cancelled"_s;
    return {};
}
