/*
 * Converts a screen's logical DPI into twips per pixel and words the question for screens below
 * 1024×768.
 */
#include "ScreenCheck.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
qint32 twipsPerPixel(qreal logicalDpi)
{
    // With 1440 twips per inch, 96 DPI gives 15 and 120 DPI gives 12. A DPI of 0 or below falls
    // back to 15.
    return logicalDpi > 0 ? qint32(std::lround(1440.0 / logicalDpi)) : 15;
}
} // namespace

ScreenMetrics MeasureScreen(int widthPx, int heightPx, qreal logicalDpiX, qreal logicalDpiY)
{
    return {twipsPerPixel(logicalDpiX), twipsPerPixel(logicalDpiY), widthPx, heightPx};
}

QString SmallScreenQuestion(const ScreenMetrics &screen)
{
    // Both sizes must reach the minimum, so a 1280×720 screen is still asked.
    if (screen.ScreenWidthPx >= 1024 && screen.ScreenHeightPx >= 768)
        return {};
    return u"Minimum recommended resolution for this program is 1024x768\r\nCurrent resolution is "_s +
           QString::number(screen.ScreenWidthPx) + u'x' + QString::number(screen.ScreenHeightPx) +
           u"\r\n\r\nDo you want to enter the program anyway?"_s;
}
