#pragma once

#include <QString>

struct ScreenMetrics {
    qint32 TwipsPerPixelX = 15;
    qint32 TwipsPerPixelY = 15;
    qint32 ScreenWidthPx = 0;
    qint32 ScreenHeightPx = 0;
};

// Metrics of a screen reported in pixels; a twip is 1/1440 inch.
ScreenMetrics MeasureScreen(int widthPx, int heightPx, qreal logicalDpiX, qreal logicalDpiY);

// The question asked on a screen smaller than 1024 x 768; empty when it is large enough.
QString SmallScreenQuestion(const ScreenMetrics &screen);
