/*
 * Computes the figures and tooltip text of the ship pages: the average of one setting over the
 * eight ships, how far one value lies from that average in per cent, and the tooltip pieces built
 * from those numbers and a catalogue entry's range and remark.
 */
#include "ShipAverages.h"

#include "NumberRules.h"

using namespace Qt::StringLiterals;

double ShipAverage(const std::array<QString, ShipCount> &shipTexts)
{
    double sum = 0;
    for (const QString &text : shipTexts)
        sum += LeadingNumber(text);
    // For example, texts 10, 10, 10, 10, 20, 20, 20 and 20 sum to 120, and 120 / 8 gives 15.
    return RoundTwoPlaces(sum / ShipCount);
}

double ShipPercentage(double value, double average)
{
    // Guards the division below; any value compared with a zero average gives 0.
    if (average == 0)
        return 0;
    // For example, a value of 18 against an average of 15 gives 3 * 100 / 15 = 20.
    return RoundTwoPlaces((value - average) * 100 / average);
}

QString PercentagePiece(double percentage, const QString &averageText)
{
    // A negative percentage brings its own "-"; a rounded -0 counts as 0 or more.
    const QString sign = percentage >= 0 ? u"(+"_s : u"("_s;
    return sign + NumberText(percentage) + u"%  Avg:"_s + averageText + u") "_s;
}

QString RangePiece(const MasterSetting &entry)
{
    // The piece is left out only when both bounds are 0; a range of 0 to 5 still shows.
    if (entry.Min == 0 && entry.Max == 0)
        return {};
    return u"(Low:"_s + QString::number(entry.Min) + u"  High:"_s + QString::number(entry.Max) +
           u") "_s;
}

QString SettingTooltip(const MasterSetting &entry)
{
    return RangePiece(entry) + entry.Remark;
}

QString ShipTooltip(const QString &percentagePiece, const MasterSetting &entry)
{
    return percentagePiece + SettingTooltip(entry);
}
