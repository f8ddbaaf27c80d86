/*
 * Reads, rounds and writes setting numbers. LeadingNumber finds the number at the start of a text
 * with a scanner, converts it in the C locale, and gives 0 when there is none. NumberText and
 * NumberFromText convert between doubles and text that uses the given locale's decimal point.
 */
#include "NumberRules.h"

#include <cmath>
#include <string>

#include <locale.h>
#include <stdlib.h>

using namespace Qt::StringLiterals;

namespace {

// Blanks are skipped anywhere in the number, even between digits, so "1 2" reads as 12.
bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Collects the number at the start of the text, without the skipped blanks.
class NumberScanner {
public:
    explicit NumberScanner(QStringView text) : text(text) {}

    // For "  -1 2.5e3x" this collects "-12.5e3" and leaves the x and everything after it.
    std::string scan()
    {
        std::string number;
        if (peek() == u'+' || peek() == u'-')
            number += char(take().unicode());
        int digits = takeDigits(number);
        if (peek() == u'.') {
            number += char(take().unicode());
            digits += takeDigits(number);
        }
        // A sign or point without any digit, as in "-." or "abc", gives the empty string.
        if (digits == 0)
            return {};
        if (peek() == u'e' || peek() == u'E') {
            const qsizetype mark = next;
            std::string exponent = "e";
            take();
            if (peek() == u'+' || peek() == u'-')
                exponent += char(take().unicode());
            if (takeDigits(exponent) > 0)
                number += exponent;
            else
                next = mark;
        }
        return number;
    }

private:
    QChar peek()
    {
        while (next < text.size() && isSkipped(text.at(next)))
            ++next;
        return next < text.size() ? text.at(next) : QChar();
    }
    QChar take()
    {
        const QChar c = peek();
        ++next;
        return c;
    }
    int takeDigits(std::string &into)
    {
        int count = 0;
        while (isDigit(peek())) {
            into += char(take().unicode());
            ++count;
        }
        return count;
    }

    QStringView text;
    qsizetype next = 0;
};

double parseNumber(const std::string &number)
{
    // Beyond the range of a double strtod gives an infinity of the number's
    // sign, and zero for a magnitude too small. The C locale keeps "." the
    // decimal point whatever the user's locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(number.c_str(), nullptr, cLocale);
}

} // namespace

double LeadingNumber(QStringView text)
{
    const std::string number = NumberScanner(text).scan();
    return number.empty() ? 0.0 : parseNumber(number);
}

double RoundTwoPlaces(double value)
{
    // Under the default rounding mode, ties go to even: 0.125 becomes 12.5, then 12, then 0.12.
    return std::nearbyint(value * 100) / 100;
}

QString NumberText(double value, const QLocale &locale)
{
    QString text = QString::number(value, 'g', 15);
    if (text.contains(u'e')) {
        // Plain form for the magnitudes that 'g' writes with an exponent.
        text = QString::number(value, 'f', std::fabs(value) < 1 ? 15 : 0);
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
    }
    if (text == u"-0"_s)
        text = u"0"_s;
    return text.replace(u'.', locale.decimalPoint());
}

double NumberFromText(const QString &text, const QLocale &locale)
{
    QString plain = text;
    // Only the decimal point is mapped, and text the C locale cannot read gives 0.
    plain.replace(locale.decimalPoint(), u"."_s);
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    return ok ? value : 0.0;
}
