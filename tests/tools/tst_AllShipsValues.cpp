/*
 * Checks the two functions behind the all-ships page. AllShipsAverageText turns the eight box
 * texts into an average written in a locale. AllShipsPercentageTexts gives each box's difference
 * from that average as a signed percentage. The average text, not the exact mean, is fed back in
 * for the percentages, so the average's rounding carries into them.
 */
#include "AllShipsValues.h"

#include <QtTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ShipBoxTexts)

namespace {

// Copies the texts into the boxes in order, and boxes after the last text keep a default QString.
// Each row here passes eight texts.
ShipBoxTexts boxes(std::initializer_list<QString> texts)
{
    ShipBoxTexts result;
    std::copy(texts.begin(), texts.end(), result.begin());
    return result;
}

// Box 0 gets `first` and every other box gets `others`.
ShipBoxTexts allBoxes(const QString &first, const QString &others)
{
    ShipBoxTexts result;
    result.fill(others);
    result[0] = first;
    return result;
}

} // namespace

class tst_AllShipsValues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldGiveTheAverageAndEachShipsPercentage_data();
    void shouldGiveTheAverageAndEachShipsPercentage();
    void shouldUseTheLocaleSeparatorBothWays();
};

void tst_AllShipsValues::shouldGiveTheAverageAndEachShipsPercentage_data()
{
    QTest::addColumn<ShipBoxTexts>("boxTexts");
    QTest::addColumn<QString>("average");
    QTest::addColumn<ShipBoxTexts>("percentages");

    // 1/8 = 0.125 is shown as 0.12. The percentages then use 0.12, so 1 gives (1 − 0.12)/0.12 =
    // +733.33% rather than +700%, and 0 gives −100%.
    QTest::newRow("one and seven 0: an exact half rounds to even")
        << allBoxes(u"1"_s, u"0"_s) << u"0.12"_s << allBoxes(u"+733.33%"_s, u"-100%"_s);
    // Box 7 is the one the row name calls Shark: 88/8 = 11, so 10 gives −1/11 = −9.09% and 18
    // gives 7/11 = +63.64%.
    ShipBoxTexts sevenTensAndEighteen = allBoxes(u"10"_s, u"10"_s);
    sevenTensAndEighteen[7] = u"18"_s;
    ShipBoxTexts belowAndAbove = allBoxes(u"-9.09%"_s, u"-9.09%"_s);
    belowAndAbove[7] = u"+63.64%"_s;
    QTest::newRow("seven 10 and Shark 18") << sevenTensAndEighteen << u"11"_s << belowAndAbove;
    QTest::newRow("100 to 800") << boxes({u"100"_s, u"200"_s, u"300"_s, u"400"_s, u"500"_s,
                                          u"600"_s, u"700"_s, u"800"_s})
                                << u"450"_s
                                << boxes({u"-77.78%"_s, u"-55.56%"_s, u"-33.33%"_s, u"-11.11%"_s,
                                          u"+11.11%"_s, u"+33.33%"_s, u"+55.56%"_s, u"+77.78%"_s});
    // -5/8 = -0.625 rounds to -0.62. Percentages divide by the signed average, so -5 gives (-5 +
    // 0.62)/-0.62 = +706.45% and 0 gives -100%.
    QTest::newRow("negative average")
        << allBoxes(u"-5"_s, u"0"_s) << u"-0.62"_s << allBoxes(u"+706.45%"_s, u"-100%"_s);
    QTest::newRow("0, empty and a lone minus read as 0")
        << boxes({u"0"_s, u""_s, u"-"_s, u"0"_s, u""_s, u"-"_s, u"abc"_s, u"0"_s}) << u"0"_s
        << allBoxes(u"+0%"_s, u"+0%"_s);
    QTest::newRow("an average of 0 from 1 and -1 gives no percentage")
        << boxes({u"1"_s, u"-1"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}) << u"0"_s
        << allBoxes(u"+0%"_s, u"+0%"_s);
    QTest::newRow("every box on the average")
        << allBoxes(u"4"_s, u"4"_s) << u"4"_s << allBoxes(u"+0%"_s, u"+0%"_s);
    // (1000.1199 − 1000.12)/1000.12 is a tiny negative share that rounds to 0 and is shown as +0%,
    // not -0%.
    QTest::newRow("a shortfall that rounds to 0 is no minus")
        << allBoxes(u"1000.1199"_s, u"1000.12"_s) << u"1000.12"_s << allBoxes(u"+0%"_s, u"+0%"_s);
    // The eight boxes add up to 27, so the average is 3.375, shown as 3.38. Then 12 gives
    // 8.62/3.38 = +255.03% and 15 gives 11.62/3.38 = +343.79%.
    QTest::newRow("leading numbers: 12-3 counts 12, 1 5 counts 15")
        << boxes({u"12-3"_s, u"1 5"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}) << u"3.38"_s
        << boxes({u"+255.03%"_s, u"+343.79%"_s, u"-100%"_s, u"-100%"_s, u"-100%"_s, u"-100%"_s,
                  u"-100%"_s, u"-100%"_s});
}

void tst_AllShipsValues::shouldGiveTheAverageAndEachShipsPercentage()
{
    QFETCH(ShipBoxTexts, boxTexts);
    QFETCH(QString, average);
    QFETCH(ShipBoxTexts, percentages);

    // The C locale fixes '.' as the separator, so the expected texts hold whatever the machine's
    // locale.
    const QLocale c = QLocale::c();
    QCOMPARE(AllShipsAverageText(boxTexts, c), average);
    const ShipBoxTexts shown = AllShipsPercentageTexts(boxTexts, average, c);
    for (int k = 0; k < ShipCount; ++k)
        QVERIFY2(shown[k] == percentages[k],
                 qPrintable(u"box %1: %2 instead of %3"_s.arg(k).arg(shown[k], percentages[k])));
}

void tst_AllShipsValues::shouldUseTheLocaleSeparatorBothWays()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const ShipBoxTexts boxTexts = allBoxes(u"1"_s, u"0"_s);

    const QString average = AllShipsAverageText(boxTexts, german);
    QCOMPARE(average, u"0,12"_s);
    // The German average text is read back with the same locale, so its comma must parse as the
    // decimal separator.
    const ShipBoxTexts shown = AllShipsPercentageTexts(boxTexts, average, german);
    QCOMPARE(shown[0], u"+733,33%"_s);
    QCOMPARE(shown[1], u"-100%"_s);
}

QTEST_GUILESS_MAIN(tst_AllShipsValues)
#include "tst_AllShipsValues.moc"
