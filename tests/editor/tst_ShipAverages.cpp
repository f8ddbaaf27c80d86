/*
 * Checks the number rules behind the ship fields of the settings editor: averaging eight ship
 * texts, the percentage of one ship against that average, and the tooltip text built from both
 * plus a setting's range and remark. The pieces form a chain. ShipAverage reads the texts,
 * NumberText formats the result, NumberFromText reads it back, ShipPercentage compares one ship
 * with it, and PercentagePiece and ShipTooltip assemble the string. Several cases switch the
 * process-wide default locale, so init resets it to C before every test function.
 */
#include "NumberRules.h"
#include "ShipAverages.h"

#include <QtTest>

#include <limits>

using namespace Qt::StringLiterals;

using ShipTexts = std::array<QString, ShipCount>;
// These declarations let QTest data columns and QFETCH carry the ship array and MasterSetting
// values.
Q_DECLARE_METATYPE(ShipTexts)
Q_DECLARE_METATYPE(MasterSetting)

namespace {

// Builds the common case of one differing first ship. For example, ("1500", "1600") gives 1500
// followed by seven copies of 1600.
ShipTexts shipTexts(const QString &warbird, const QString &others)
{
    ShipTexts texts;
    texts.fill(others);
    texts[0] = warbird;
    return texts;
}

MasterSetting entryWith(qint32 min, qint32 max, const QString &remark)
{
    MasterSetting entry;
    entry.Min = min;
    entry.Max = max;
    entry.Remark = remark;
    return entry;
}

// The tooltip of one ship field as the window builds it from the eight texts.
QString tooltipOf(const ShipTexts &texts, int ship, const MasterSetting &entry)
{
    // The percentage is measured against the average as displayed, read back from its text, not
    // against the unrounded average. Both the formatting and the reading must follow the same
    // default locale for the round trip to hold.
    const QString averageText = NumberText(ShipAverage(texts));
    const double average = NumberFromText(averageText);
    const double percentage = ShipPercentage(LeadingNumber(texts[ship]), average);
    return ShipTooltip(PercentagePiece(percentage, averageText), entry);
}

} // namespace

class tst_ShipAverages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void shouldAverageTheEightShips_data();
    void shouldAverageTheEightShips();
    void shouldReadShipTextsWithAPointInAnyLocale();
    void shouldGivePercentageAgainstTheAverage_data();
    void shouldGivePercentageAgainstTheAverage();
    void shouldBuildShipTooltips_data();
    void shouldBuildShipTooltips();
    void shouldSignTheRoundedPercentage_data();
    void shouldSignTheRoundedPercentage();
    void shouldWritePercentageWithLocaleSeparator();
    void shouldBuildSettingTooltip_data();
    void shouldBuildSettingTooltip();
};

// The German cases call QLocale::setDefault, which persists across test functions. Resetting here
// keeps later rows from inheriting a comma separator.
void tst_ShipAverages::init()
{
    QLocale::setDefault(QLocale::c());
}

void tst_ShipAverages::shouldAverageTheEightShips_data()
{
    QTest::addColumn<ShipTexts>("texts");
    QTest::addColumn<QString>("averageText");
    // The four rows of odd eighths show two-decimal rounding going to the even digit. For example,
    // 1/8 = 0.125 gives "0.12", while 3/8 = 0.375 gives "0.38".
    QTest::newRow("1 and seven 0") << shipTexts(u"1"_s, u"0"_s) << u"0.12"_s;
    QTest::newRow("3 and seven 0") << shipTexts(u"3"_s, u"0"_s) << u"0.38"_s;
    QTest::newRow("5 and seven 0") << shipTexts(u"5"_s, u"0"_s) << u"0.62"_s;
    QTest::newRow("7 and seven 0") << shipTexts(u"7"_s, u"0"_s) << u"0.88"_s;
    QTest::newRow("1001 and seven 1000") << shipTexts(u"1001"_s, u"1000"_s) << u"1000.12"_s;
    QTest::newRow("all 0") << shipTexts(u"0"_s, u"0"_s) << u"0"_s;
    // Empty and unparsable texts count as zero rather than being skipped, so the divisor stays
    // eight.
    QTest::newRow("all empty") << shipTexts(QString(), QString()) << u"0"_s;
    QTest::newRow("none numeric") << ShipTexts{u"abc"_s, u"-"_s,  u"x1"_s,  u" "_s,
                                               u"."_s,   u"e5"_s, u"--1"_s, u"+"_s}
                                  << u"0"_s;
    QTest::newRow("5, -5 and six 0")
        << ShipTexts{u"5"_s, u"-5"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s} << u"0"_s;
    QTest::newRow("1500 and seven 1600") << shipTexts(u"1500"_s, u"1600"_s) << u"1587.5"_s;
    // Only the leading number of each text is taken: "12-3" gives 12 and "2.5x" gives 2.5, while
    // "-" and "" give 0. The sum 14.5 / 8 = 1.8125 shows as "1.81".
    QTest::newRow("leading numbers of odd texts")
        << ShipTexts{u"12-3"_s, u"2.5x"_s, u"-"_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}
        << u"1.81"_s;
    // The powers of two make any dropped ship visible. The sum 255 / 8 = 31.875 rounds to "31.88".
    QTest::newRow("each ship counts")
        << ShipTexts{u"1"_s, u"2"_s, u"4"_s, u"8"_s, u"16"_s, u"32"_s, u"64"_s, u"128"_s}
        << u"31.88"_s;
}

void tst_ShipAverages::shouldAverageTheEightShips()
{
    QFETCH(ShipTexts, texts);
    QFETCH(QString, averageText);
    QCOMPARE(NumberText(ShipAverage(texts)), averageText);
}

void tst_ShipAverages::shouldReadShipTextsWithAPointInAnyLocale()
{
    // Ship texts are read with a point even under a German locale. "2,5" stops at the comma and
    // yields 2.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(ShipAverage(shipTexts(u"2.5"_s, u"2.5"_s)), 2.5);
    QCOMPARE(ShipAverage(shipTexts(u"2,5"_s, u"2,5"_s)), 2.0);
}

void tst_ShipAverages::shouldGivePercentageAgainstTheAverage_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("average");
    QTest::addColumn<double>("percentage");
    // The percentage is (value - average) / average * 100, rounded to two places: (1500 - 1587.5)
    // / 1587.5 * 100 = -5.5118 gives -5.51.
    QTest::newRow("below") << 1500.0 << 1587.5 << -5.51;
    QTest::newRow("above") << 1600.0 << 1587.5 << 0.79;
    QTest::newRow("range example") << 1700.0 << 1600.0 << 6.25;
    QTest::newRow("a third below") << 100.0 << 150.0 << -33.33;
    QTest::newRow("equal") << 0.12 << 0.12 << 0.0;
    // The divisor is the signed average, not its magnitude: (-10 - -5) / -5 * 100 = 100.
    QTest::newRow("negative average") << -10.0 << -5.0 << 100.0;
    // A zero average, including -0, yields 0 instead of an infinity or NaN. The qIsFinite check
    // below enforces this.
    QTest::newRow("average 0, value 5") << 5.0 << 0.0 << 0.0;
    QTest::newRow("average 0, value -5") << -5.0 << 0.0 << 0.0;
    QTest::newRow("average -0") << 3.0 << -0.0 << 0.0;
}

void tst_ShipAverages::shouldGivePercentageAgainstTheAverage()
{
    QFETCH(double, value);
    QFETCH(double, average);
    QFETCH(double, percentage);
    const double result = ShipPercentage(value, average);
    QVERIFY(qIsFinite(result));
    QCOMPARE(result, percentage);
}

void tst_ShipAverages::shouldBuildShipTooltips_data()
{
    QTest::addColumn<ShipTexts>("texts");
    QTest::addColumn<int>("ship");
    QTest::addColumn<MasterSetting>("entry");
    QTest::addColumn<QString>("tooltip");
    const MasterSetting plain;
    QTest::newRow("Warbird below, no remark")
        << shipTexts(u"1500"_s, u"1600"_s) << 0 << plain << u"(-5.51%  Avg:1587.5) "_s;
    // Ships two through eight all hold 1600 against an average of 1587.5, so each should show the
    // same +0.79 piece.
    for (int ship = 1; ship < ShipCount; ++ship)
        QTest::addRow("ship %d above, no remark", ship + 1)
            << shipTexts(u"1500"_s, u"1600"_s) << ship << plain << u"(+0.79%  Avg:1587.5) "_s;
    QTest::newRow("range and remark") << ShipTexts{u"1700"_s, u"1700"_s, u"1700"_s, u"1700"_s,
                                                   u"1500"_s, u"1500"_s, u"1500"_s, u"1500"_s}
                                      << 0 << entryWith(0, 5000, u"Energy at spawn"_s)
                                      << u"(+6.25%  Avg:1600) (Low:0  High:5000) Energy at spawn"_s;
    // Here the remark is appended with no range, because Min and Max are both 0. The first ship's
    // 100 gives an average of 12.5, and ship 1's 0 gives -100%.
    QTest::newRow("remark without range")
        << shipTexts(u"100"_s, u"0"_s) << 1 << entryWith(0, 0, u"Note"_s)
        << u"(-100%  Avg:12.5) Note"_s;
    QTest::newRow("average 0") << ShipTexts{u"5"_s, u"-5"_s, u"0"_s, u"0"_s,
                                            u"0"_s, u"0"_s,  u"0"_s, u"0"_s}
                               << 0 << entryWith(-5, 5, QString())
                               << u"(+0%  Avg:0) (Low:-5  High:5) "_s;
}

void tst_ShipAverages::shouldBuildShipTooltips()
{
    QFETCH(ShipTexts, texts);
    QFETCH(int, ship);
    QFETCH(MasterSetting, entry);
    QFETCH(QString, tooltip);
    QCOMPARE(tooltipOf(texts, ship, entry), tooltip);
}

void tst_ShipAverages::shouldSignTheRoundedPercentage_data()
{
    QTest::addColumn<double>("percentage");
    QTest::addColumn<QString>("piece");
    QTest::newRow("negative") << -5.51 << u"(-5.51%  Avg:1587.5) "_s;
    QTest::newRow("positive") << 0.79 << u"(+0.79%  Avg:1587.5) "_s;
    QTest::newRow("zero") << 0.0 << u"(+0%  Avg:1587.5) "_s;
    // Here -0.00063 rounds to -0, and the piece must still read "+0". This shows the sign is
    // chosen from the rounded value.
    QTest::newRow("rounded to -0") << ShipPercentage(1587.49, 1587.5) << u"(+0%  Avg:1587.5) "_s;
}

void tst_ShipAverages::shouldSignTheRoundedPercentage()
{
    QFETCH(double, percentage);
    QFETCH(QString, piece);
    QCOMPARE(PercentagePiece(percentage, u"1587.5"_s), piece);
}

void tst_ShipAverages::shouldWritePercentageWithLocaleSeparator()
{
    // The percentage and the average text both follow the default locale's decimal separator,
    // unlike the ship texts, which are always read with a point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(tooltipOf(shipTexts(u"1500"_s, u"1600"_s), 0, MasterSetting()),
             u"(-5,51%  Avg:1587,5) "_s);
}

void tst_ShipAverages::shouldBuildSettingTooltip_data()
{
    QTest::addColumn<MasterSetting>("entry");
    QTest::addColumn<QString>("tooltip");
    // A range of 0 to 0 counts as no range. With an empty remark as well, the whole setting
    // tooltip is empty.
    QTest::newRow("no range, no remark") << entryWith(0, 0, QString()) << QString();
    QTest::newRow("remark alone") << entryWith(0, 0, u"Some remark"_s) << u"Some remark"_s;
    QTest::newRow("range and remark")
        << entryWith(-5, 5, u"Some remark"_s) << u"(Low:-5  High:5) Some remark"_s;
    // Any range that is not 0 to 0 is shown, even a single value or one with only one nonzero end.
    // It is always followed by a space before the remark.
    QTest::newRow("one value, no remark") << entryWith(1, 1, QString()) << u"(Low:1  High:1) "_s;
    QTest::newRow("Min alone not 0") << entryWith(-3, 0, QString()) << u"(Low:-3  High:0) "_s;
    QTest::newRow("Max alone not 0") << entryWith(0, 32000, QString()) << u"(Low:0  High:32000) "_s;
    // The full qint32 extremes are printed without clipping or overflow.
    QTest::newRow("extreme range") << entryWith(std::numeric_limits<qint32>::min(),
                                                std::numeric_limits<qint32>::max(), QString())
                                   << u"(Low:-2147483648  High:2147483647) "_s;
}

void tst_ShipAverages::shouldBuildSettingTooltip()
{
    QFETCH(MasterSetting, entry);
    QFETCH(QString, tooltip);
    QCOMPARE(SettingTooltip(entry), tooltip);
}

// The GUI-less main runs without a display. Only QLocale and string handling are needed here.
QTEST_GUILESS_MAIN(tst_ShipAverages)
#include "tst_ShipAverages.moc"
