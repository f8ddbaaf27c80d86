#pragma once

#include <QColor>
#include <QPalette>

// The colours the windows are designed in. The editor window and every dialog
// but the save notice set them whole, so that neither the desktop's colour
// scheme nor the style can change them.

// The background of every dialog but the save notice, frames included.
inline const QColor DialogBackground(205, 205, 255);
// Boxes that take no typing: the averages and the all-ships average box.
inline const QColor LockedBoxBackground(232, 232, 232);
// The editor's remark line.
inline const QColor RemarkTextColour(0, 0, 64);

// Black text on the dialog background, white list and text boxes with black
// text, light grey buttons; grey text when disabled. Every colour group of
// these roles is set, so a window that takes the palette passes none of the
// application's on to its controls; only the colours of a selection, made to
// stand out on any box, stay the desktop's.
QPalette DesignPalette();

// The same with the background of a box that takes no typing.
QPalette LockedBoxPalette();
