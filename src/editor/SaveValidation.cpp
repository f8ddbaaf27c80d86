#include "SaveValidation.h"

#include "LayoutTables.h"
#include "NumberRules.h"

using namespace Qt::StringLiterals;

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The first character that a value in a settings file cannot hold, or -1: the
// reader ends a value at the line's third colon and its line at a CR or LF, and
// the file holds one Latin-1 byte per character.
qsizetype firstUnstorable(const QString &value)
{
    for (qsizetype at = 0; at < value.size(); ++at) {
        const QChar c = value.at(at);
        if (c == u':' || c == u'\r' || c == u'\n' || c.unicode() > 0xFF)
            return at;
    }
    return -1;
}

// The character at `at`, with both halves of a surrogate pair.
QString characterAt(const QString &text, qsizetype at)
{
    const bool pair =
        text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    return text.sliced(at, pair ? 2 : 1);
}

SaveCheck checkSetting(int index, const QString &value, const MasterSetting &entry)
{
    const QString name = entry.Section + u':' + entry.Key;
    const QString wrong = u"Wrong value for "_s + name + u"\r\n\r\n"_s;
    const QString wrongStatus = u"Wrong value"_s;

    // Min >= Max marks a setting without bounds.
    if (entry.Min < entry.Max) {
        const double number = LeadingNumber(value);
        if (number < entry.Min)
            return {index, wrong + u"Min value is "_s + QString::number(entry.Min), wrongStatus};
        if (number > entry.Max)
            return {index, wrong + u"Max value is "_s + QString::number(entry.Max), wrongStatus};
    }
    if (index >= FirstShipSetting && index <= LastShipSetting) {
        if (value.isEmpty())
            return {index, u"Field is empty: "_s + name, u"Empty field"_s};
        if (!IsNumericText(value))
            return {index, wrong + u"Value is not numeric"_s, wrongStatus};
    }
    // A value the file cannot hold would not come back as it was saved.
    if (const qsizetype at = firstUnstorable(value); at >= 0) {
        const QString character = characterAt(value, at);
        if (character == u"\r"_s || character == u"\n"_s)
            return {index, wrong + u"Value can not contain line breaks"_s, wrongStatus};
        return {index, wrong + u"Value can not contain '"_s + character + u'\'', wrongStatus};
    }
    return {};
}

} // namespace

SaveCheck CheckSettingValues(const SettingValues &values, const MasterCatalogue &catalogue)
{
    for (int i = 1; i <= SettingCount; ++i) {
        SaveCheck check = checkSetting(i, values[i], catalogue.MasterSettings[i]);
        if (!check.ok())
            return check;
    }
    return {};
}

bool IsNumericText(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text.at(first)))
        ++first;
    while (last > first && isBlank(text.at(last - 1)))
        --last;

    qsizetype at = first;
    const auto skipSign = [&] {
        if (at < last && (text.at(at) == u'+' || text.at(at) == u'-'))
            ++at;
    };
    const auto skipDigits = [&] {
        const qsizetype start = at;
        while (at < last && isDigit(text.at(at)))
            ++at;
        return at - start;
    };

    skipSign();
    qsizetype digits = skipDigits();
    if (at < last && text.at(at) == u'.') {
        ++at;
        digits += skipDigits();
    }
    if (digits == 0)
        return false;
    if (at < last && (text.at(at) == u'e' || text.at(at) == u'E')) {
        ++at;
        skipSign();
        if (skipDigits() == 0)
            return false;
    }
    return at == last;
}
