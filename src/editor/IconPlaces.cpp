/*
 * Places icons in rows from the frame's bottom edge upward.
 */
#include "IconPlaces.h"

#include <algorithm>

QList<QPoint> IconPlaces(int count, QSize icon, QSize frame)
{
    const int width = std::max(icon.width(), 1);
    const int perRow = std::max(frame.width() / width, 1);
    QList<QPoint> places;
    for (int i = 0; i < count; ++i)
        places.append({i % perRow * width, frame.height() - icon.height() * (i / perRow + 1)});
    return places;
}
