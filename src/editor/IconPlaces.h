#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

// Where Arrange Icons puts `count` icons of one size in a frame, in the order
// given: rows from the bottom up, each filled left to right with as many icons
// as fit wholly (one at least), the way the frame places a minimized window.
QList<QPoint> IconPlaces(int count, QSize icon, QSize frame);
