/*
 * Averages the eight ship boxes into the average box's text, then words each box's signed distance
 * from that text as a percentage, all through the given locale.
 */
#include "AllShipsValues.h"

#include "NumberRules.h"
#include "ShipAverages.h"

using namespace Qt::StringLiterals;

QString AllShipsAverageText(const ShipBoxTexts &boxTexts, const QLocale &locale)
{
    return NumberText(ShipAverage(boxTexts), locale);
}

ShipBoxTexts AllShipsPercentageTexts(const ShipBoxTexts &boxTexts, const QString &averageText,
                                     const QLocale &locale)
{
    // The average is read back from its text, so the percentages use the rounded value the user
    // sees.
    const double average = NumberFromText(averageText, locale);
    ShipBoxTexts percentages;
    for (int k = 0; k < ShipCount; ++k) {
        // Each box counts as the number it begins with.
        const double percentage = ShipPercentage(LeadingNumber(boxTexts[k]), average);
        // A negative number text brings its own "-"; a rounded -0 is not below 0.
        const QString sign = percentage < 0 ? QString() : u"+"_s;
        percentages[k] = sign + NumberText(percentage, locale) + u'%';
    }
    return percentages;
}
