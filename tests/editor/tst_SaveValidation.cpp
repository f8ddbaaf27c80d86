/*
 * Tests CheckSettingValues and IsNumericText without any window. Each case starts from the
 * TestCatalogue defaults, replaces one value, and overrides that setting's Min and Max in a copy
 * of the catalogue. Each row gives the message and status expected; an empty message means the
 * whole set passes and the reported index is 0. The rows fix the order of the checks: the range is
 * checked before a ship field's empty and numeric checks. After that, the first colon, line break
 * or non-Latin-1 character in the text decides the message.
 */
#include "SaveValidation.h"
#include "TestCatalogue.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Every setting holds its catalogue Default, for indexes 1 through SettingCount.
SettingValues defaultValues()
{
    SettingValues values = EmptySettingValues();
    for (int i = 1; i <= SettingCount; ++i)
        values[i] = TestCatalogue().MasterSettings[i].Default;
    return values;
}

QString nameOf(int index)
{
    const MasterSetting &entry = TestCatalogue().MasterSettings[index];
    return entry.Section + u':' + entry.Key;
}

// Every range, numeric and character message has this form: the name, a CRLF blank line, then the
// reason.
QString wrongValue(int index, const QString &why)
{
    return u"Wrong value for "_s + nameOf(index) + u"\r\n\r\n"_s + why;
}

} // namespace

class tst_SaveValidation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldCheckOneSetting_data();
    void shouldCheckOneSetting();
    void shouldPassTheCatalogueDefaults();
    void shouldReportTheFirstFailureInIndexOrder();
    void shouldTellNumericText_data();
    void shouldTellNumericText();
};

void tst_SaveValidation::shouldCheckOneSetting_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message"); // empty: the value passes
    QTest::addColumn<QString>("status");

    const QString wrong = u"Wrong value"_s;
    const QString empty = u"Empty field"_s;
    // One index serves as a general setting and one as a ship setting. Each row sets their Min and
    // Max, so their catalogue ranges do not matter.
    const int general = 20;
    const int ship = 400;

    QTest::newRow("above Max") << general << 0 << 100 << u"150"_s
                               << wrongValue(general, u"Max value is 100"_s) << wrong;
    QTest::newRow("at Max") << general << 0 << 100 << u"100"_s << QString() << QString();
    QTest::newRow("at Min") << general << 0 << 100 << u"0"_s << QString() << QString();
    QTest::newRow("below Min") << general << 0 << 100 << u"-1"_s
                               << wrongValue(general, u"Min value is 0"_s) << wrong;
    QTest::newRow("negative bounds") << general << -500 << -10 << u"-501"_s
                                     << wrongValue(general, u"Min value is -500"_s) << wrong;
    // Past the range of a double: the size of the number decides, not its exponent's sign.
    QTest::newRow("1e-324 in digits lies inside 0..2")
        << general << 0 << 2 << u"0."_s + QString(323, u'0') + u"1"_s << QString() << QString();
    // A 1, then 310 zeros and e-1, is 1e309, past the largest double, so it must count as above 2.
    QTest::newRow("1e309 in digits lies above 0..2")
        << general << 0 << 2 << u"1"_s + QString(310, u'0') + u"e-1"_s
        << wrongValue(general, u"Max value is 2"_s) << wrong;
    // Min 1 above Max 0 turns the range check off, so even -99999 passes.
    QTest::newRow("no range when Min above Max")
        << general << 1 << 0 << u"-99999"_s << QString() << QString();
    // A general setting is read by its leading number, so 5abc counts as 5 and abc or an empty
    // field counts as 0; only a range can then reject them.
    QTest::newRow("general: trailing text ignored")
        << general << 0 << 10 << u"5abc"_s << QString() << QString();
    QTest::newRow("general: text reads as 0")
        << general << 0 << 10 << u"abc"_s << QString() << QString();
    QTest::newRow("general: empty reads as 0")
        << general << 0 << 10 << QString() << QString() << QString();
    QTest::newRow("general: empty below Min 1")
        << general << 1 << 10 << QString() << wrongValue(general, u"Min value is 1"_s) << wrong;
    // For a ship setting the range is checked before emptiness: an empty field reads as 0 and
    // fails Min 1 first.
    QTest::newRow("ship: empty, range first")
        << ship << 1 << 10 << QString() << wrongValue(ship, u"Min value is 1"_s) << wrong;
    QTest::newRow("ship: empty") << ship << 0 << 10 << QString()
                                 << u"Field is empty: "_s + nameOf(ship) << empty;
    QTest::newRow("ship: lone minus")
        << ship << 0 << 10 << u"-"_s << wrongValue(ship, u"Value is not numeric"_s) << wrong;
    // Min and Max both 0 also mean no range, which is why " 12 " passes in the row after this one.
    QTest::newRow("ship: 12-3 without range")
        << ship << 0 << 0 << u"12-3"_s << wrongValue(ship, u"Value is not numeric"_s) << wrong;
    QTest::newRow("ship: blanks around a number")
        << ship << 0 << 0 << u" 12 "_s << QString() << QString();
    QTest::newRow("ship: only blanks")
        << ship << 0 << 0 << u"  "_s << wrongValue(ship, u"Value is not numeric"_s) << wrong;
    // Emptiness depends on the index: 285 and 958 pass when empty, while 286 and 957 report Field
    // is empty.
    QTest::newRow("285 has no empty check") << 285 << 0 << 0 << QString() << QString() << QString();
    QTest::newRow("958 has no empty check") << 958 << 0 << 1 << QString() << QString() << QString();
    QTest::newRow("286 has the empty check")
        << 286 << 0 << 0 << QString() << u"Field is empty: "_s + nameOf(286) << empty;
    QTest::newRow("957 has the empty check")
        << 957 << 0 << 0 << QString() << u"Field is empty: "_s + nameOf(957) << empty;
    // 147 serves as a text setting; with Min and Max 0 only the character checks apply to it.
    QTest::newRow("colon in a text setting")
        << 147 << 0 << 0 << u"Sheep: cloned"_s << wrongValue(147, u"Value can not contain ':'"_s)
        << wrong;
    QTest::newRow("colon after a number in range")
        << general << 0 << 10 << u"5:6"_s << wrongValue(general, u"Value can not contain ':'"_s)
        << wrong;
    const QString lineBreaks = u"Value can not contain line breaks"_s;
    QTest::newRow("LF") << 147 << 0 << 0 << u"first\nsecond"_s << wrongValue(147, lineBreaks)
                        << wrong;
    QTest::newRow("CR") << general << 0 << 10 << u"5\r"_s << wrongValue(general, lineBreaks)
                        << wrong;
    QTest::newRow("beyond Latin-1")
        << 147 << 0 << 0 << u"Zone \u20ac"_s << wrongValue(147, u"Value can not contain '\u20ac'"_s)
        << wrong;
    QTest::newRow("Latin-1 letters pass")
        << 147 << 0 << 0 << u"Zon\u00e9 \u00ff"_s << QString() << QString();
    // The text is scanned in order, so the Cyrillic letter, which comes before the colon and the
    // LF, is the character reported.
    QTest::newRow("the first offending character is named")
        << 147 << 0 << 0 << u"\u0417:\n"_s << wrongValue(147, u"Value can not contain '\u0417'"_s)
        << wrong;
    QTest::newRow("a colon before a line break")
        << 147 << 0 << 0 << u"a:b\nc"_s << wrongValue(147, u"Value can not contain ':'"_s) << wrong;
    // A character outside 16 bits takes two QString code units, and the message must quote both
    // together as one character.
    QTest::newRow("a character beyond 16 bits is named whole")
        << 147 << 0 << 0 << u"x\U0001F600"_s
        << wrongValue(147, u"Value can not contain '\U0001F600'"_s) << wrong;
}

void tst_SaveValidation::shouldCheckOneSetting()
{
    QFETCH(int, index);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(QString, status);

    MasterCatalogue catalogue = TestCatalogue();
    catalogue.MasterSettings[index].Min = min;
    catalogue.MasterSettings[index].Max = max;
    SettingValues values = defaultValues();
    values[index] = value;

    const SaveCheck check = CheckSettingValues(values, catalogue);

    // A pass reports index 0; a failure reports the one setting that was changed.
    QCOMPARE(check.index, message.isEmpty() ? 0 : index);
    QCOMPARE(check.ok(), message.isEmpty());
    QCOMPARE(check.message, message);
    QCOMPARE(check.status, status);
}

void tst_SaveValidation::shouldPassTheCatalogueDefaults()
{
    const SaveCheck check = CheckSettingValues(defaultValues(), TestCatalogue());
    QVERIFY2(check.ok(), qPrintable(check.message));
}

void tst_SaveValidation::shouldReportTheFirstFailureInIndexOrder()
{
    MasterCatalogue catalogue = TestCatalogue();
    catalogue.MasterSettings[50].Min = 0;
    catalogue.MasterSettings[50].Max = 10;
    SettingValues values = defaultValues();
    values[50] = u"11"_s;
    // Setting 400 is emptied too, a later failure that must not be the one reported.
    values[400].clear();

    const SaveCheck check = CheckSettingValues(values, catalogue);

    QCOMPARE(check.index, 50);
    QCOMPARE(check.message, wrongValue(50, u"Max value is 10"_s));
}

void tst_SaveValidation::shouldTellNumericText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");

    // These cases accept an optional sign, digits with at most one point and at least one digit,
    // an optional exponent with digits, and blanks around the number. Hex, inf, nan, commas, inner
    // blanks and stray signs fail.
    const std::pair<const char16_t *, bool> cases[] = {
        {u"12", true},   {u"-12", true},   {u"+5", true},    {u" 12 ", true}, {u"\t7\t", true},
        {u"1.5", true},  {u".5", true},    {u"5.", true},    {u"1e3", true},  {u"-2.5E-3", true},
        {u"", false},    {u"   ", false},  {u"-", false},    {u"+", false},   {u".", false},
        {u"1-2", false}, {u"--1", false},  {u"12-", false},  {u"1 2", false}, {u"abc", false},
        {u"1e", false},  {u"e5", false},   {u"0x1A", false}, {u"inf", false}, {u"nan", false},
        {u"1,5", false}, {u"1.2.3", false}};
    for (const auto &[text, numeric] : cases)
        QTest::newRow(qPrintable(u"\"%1\""_s.arg(QString::fromUtf16(text))))
            << QString::fromUtf16(text) << numeric;
}

void tst_SaveValidation::shouldTellNumericText()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(IsNumericText(text), numeric);
}

QTEST_GUILESS_MAIN(tst_SaveValidation)
#include "tst_SaveValidation.moc"
