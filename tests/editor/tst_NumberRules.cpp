/*
 * Tests the editor's number rules through four functions. LeadingNumber reads the number a text
 * begins with. RoundTwoPlaces rounds to two places, sending exact halves to the even digit.
 * NumberText writes a double as plain decimal text, and NumberFromText reads it back with a
 * locale's decimal separator. Each _data function adds named rows that QFETCH hands to the test of
 * the same name, one run per row.
 */
#include "NumberRules.h"

#include <QtTest>

#include <limits>

using namespace Qt::StringLiterals;

class tst_NumberRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldReadTheNumberATextBeginsWith_data();
    void shouldReadTheNumberATextBeginsWith();
    void shouldReadBeyondDoubleRangeAsInfinityOrZero_data();
    void shouldReadBeyondDoubleRangeAsInfinityOrZero();
    void shouldRoundHalvesToEven_data();
    void shouldRoundHalvesToEven();
    void shouldWritePlainDecimalText_data();
    void shouldWritePlainDecimalText();
    void shouldUseLocaleSeparatorBothWays_data();
    void shouldUseLocaleSeparatorBothWays();
    void shouldReadForeignTextBackAsZero();
};

// Rows pin the reading rules. Space, tab and line feed are skipped even between digits, but a
// carriage return is not. One sign is allowed, only before the digits, and one point. An exponent
// counts only with digits after it. A comma is not a point. Text with no digits reads as 0, so " -
// 5" skips blanks, takes the sign, skips again and gives -5.
void tst_NumberRules::shouldReadTheNumberATextBeginsWith_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("whole number") << u"1500"_s << 1500.0;
    QTest::newRow("stops at a second sign") << u"12-3"_s << 12.0;
    QTest::newRow("lone minus") << u"-"_s << 0.0;
    QTest::newRow("letters") << u"abc"_s << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("blanks inside the digits") << u" 1 2"_s << 12.0;
    QTest::newRow("stops at a letter") << u"2.5x"_s << 2.5;
    QTest::newRow("plus sign") << u"+5"_s << 5.0;
    QTest::newRow("exponent") << u"1e3"_s << 1000.0;
    QTest::newRow("upper-case signed exponent") << u"25E-1"_s << 2.5;
    QTest::newRow("exponent without digits") << u"1e"_s << 1.0;
    QTest::newRow("exponent sign without digits") << u"7e-x"_s << 7.0;
    QTest::newRow("blanks after the sign") << u" -  5"_s << -5.0;
    QTest::newRow("tab and line feed skipped") << u"\t4\n2"_s << 42.0;
    // The carriage return ends the read before any digit is seen, so nothing is read and the
    // result is 0.
    QTest::newRow("carriage return stops") << u"\r5"_s << 0.0;
    QTest::newRow("fraction only") << u".5"_s << 0.5;
    QTest::newRow("second point stops") << u"1.2.3"_s << 1.2;
    QTest::newRow("lone point") << u"."_s << 0.0;
    // The minus after the plus is a second sign, so the read stops with no digits and gives 0.
    QTest::newRow("two signs") << u"+-5"_s << 0.0;
    QTest::newRow("comma is no decimal point") << u"2,5"_s << 2.0;
}

void tst_NumberRules::shouldReadTheNumberATextBeginsWith()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(LeadingNumber(text), expected);
}

// Results past the double range become a signed infinity, and results below it become 0. The digit
// rows check that this holds when the size only comes from combining a long digit string with its
// exponent.
void tst_NumberRules::shouldReadBeyondDoubleRangeAsInfinityOrZero_data()
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("overflow") << u"1e400"_s << infinity;
    QTest::newRow("negative overflow") << u"-1e400"_s << -infinity;
    QTest::newRow("underflow") << u"1e-400"_s << 0.0;
    // A 1 followed by 310 zeros is 1e310, and with e-1 it is 1e309, still above the largest double
    // of about 1.8e308.
    const QString zeros(310, u'0');
    QTest::newRow("1e309 in digits, negative exponent") << u"1"_s + zeros + u"e-1"_s << infinity;
    QTest::newRow("-1e309 in digits, negative exponent") << u"-1"_s + zeros + u"e-1"_s << -infinity;
    // After the point come 323 zeros and then a 1, which is 1e-324. That is under half the
    // smallest subnormal double of about 4.9e-324, so it rounds to 0.
    QTest::newRow("1e-324 in digits, no exponent") << u"0."_s + QString(323, u'0') + u"1"_s << 0.0;
    // Here 333 zeros then a 1 is 1e-334, and e10 lifts it only to 1e-324, which still rounds to 0.
    QTest::newRow("1e-324 in digits, positive exponent")
        << u"0."_s + QString(333, u'0') + u"1e10"_s << 0.0;
}

void tst_NumberRules::shouldReadBeyondDoubleRangeAsInfinityOrZero()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(LeadingNumber(text), expected);
}

// The tie inputs are exact in binary, so each is a true half. For example, 0.125 goes to the even
// 0.12 and 0.375 to the even 0.38. 1.2349 is below the half and drops to 1.23.
void tst_NumberRules::shouldRoundHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.125") << 0.125 << 0.12;
    QTest::newRow("0.375") << 0.375 << 0.38;
    QTest::newRow("0.625") << 0.625 << 0.62;
    QTest::newRow("0.875") << 0.875 << 0.88;
    QTest::newRow("-0.125") << -0.125 << -0.12;
    QTest::newRow("1000.125") << 1000.125 << 1000.12;
    QTest::newRow("6.25 stays") << 6.25 << 6.25;
    QTest::newRow("not a tie") << 1.2349 << 1.23;
}

void tst_NumberRules::shouldRoundHalvesToEven()
{
    // On failure the message prints the result with 17 significant digits, which is enough to tell
    // any two doubles apart.
    QFETCH(double, value);
    QFETCH(double, expected);
    // Exact, not fuzzy: the last digit is the point of the rule.
    QVERIFY2(RoundTwoPlaces(value) == expected,
             qPrintable(QString::number(RoundTwoPlaces(value), 'g', 17)));
}

// Output never uses an exponent, drops trailing zeros, keeps the zero before the point and writes
// negative zero as "0".
void tst_NumberRules::shouldWritePlainDecimalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 1600.0 << u"1600"_s;
    QTest::newRow("two places") << 1000.12 << u"1000.12"_s;
    QTest::newRow("no trailing zero") << 12.5 << u"12.5"_s;
    QTest::newRow("zero before the point") << 0.5 << u"0.5"_s;
    QTest::newRow("negative") << -6.25 << u"-6.25"_s;
    QTest::newRow("zero") << 0.0 << u"0"_s;
    QTest::newRow("negative zero") << -0.0 << u"0"_s;
    // As a double, 0.1 + 0.2 is 0.30000000000000004. Cut to 15 significant digits it prints as
    // 0.3.
    QTest::newRow("15 significant digits") << 0.1 + 0.2 << u"0.3"_s;
    QTest::newRow("large, no exponent") << 1e15 << u"1000000000000000"_s;
    QTest::newRow("small, no exponent") << 0.00001 << u"0.00001"_s;
}

void tst_NumberRules::shouldWritePlainDecimalText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(NumberText(value, QLocale::c()), expected);
}

// Each row must hold both ways: writing the value gives the text, and reading the text gives the
// same value. German uses a comma and adds no group separator even at 1000.
void tst_NumberRules::shouldUseLocaleSeparatorBothWays_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("German half") << german << 12.5 << u"12,5"_s;
    QTest::newRow("German negative") << german << -6.25 << u"-6,25"_s;
    QTest::newRow("German thousands without group separator") << german << 1000.12 << u"1000,12"_s;
    QTest::newRow("German whole") << german << 1600.0 << u"1600"_s;
    QTest::newRow("C") << QLocale::c() << 1587.5 << u"1587.5"_s;
}

void tst_NumberRules::shouldUseLocaleSeparatorBothWays()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText(value, locale), text);
    QCOMPARE(NumberFromText(text, locale), value);
}

// Text with no number, and a null string, both read back as 0 rather than failing.
void tst_NumberRules::shouldReadForeignTextBackAsZero()
{
    QCOMPARE(NumberFromText(u"abc"_s, QLocale::c()), 0.0);
    QCOMPARE(NumberFromText(QString(), QLocale::c()), 0.0);
}

// No widgets are used, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(tst_NumberRules)
#include "tst_NumberRules.moc"
