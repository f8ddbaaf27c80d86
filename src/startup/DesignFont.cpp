/*
 * Builds a sans-serif font sized in pixels for a 96 pixel per inch design. A given family is tried
 * first, then the fallbacks in order.
 */
#include "DesignFont.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

QFont DesignFont(qreal points, bool bold, const QString &family)
{
    QFont font;
    QStringList families{u"Liberation Sans"_s, u"Arial"_s, u"Helvetica"_s,
                         u"DejaVu Sans Condensed"_s, u"DejaVu Sans"_s};
    if (!family.isEmpty())
        families.prepend(family);
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    // For example, 8 points give 8 * 96 / 72 = 10.67, rounded to 11 pixels, whatever the real
    // screen's density.
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}
