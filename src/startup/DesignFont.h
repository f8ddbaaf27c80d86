#pragma once

#include <QFont>

// The windows are laid out in pixels for a screen of 96 pixels per inch, so
// their point sizes are turned into pixel sizes at that density; a sans-serif
// face stands in for the design's "MS Sans Serif": Liberation Sans, which the
// install command provides, else the closest the machine has.
QFont DesignFont(qreal points, bool bold = false, const QString &family = {});
