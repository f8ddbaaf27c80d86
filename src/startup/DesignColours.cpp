/*
 * Builds the design palettes: QPalette derives its other roles from the button and window colours,
 * and the locked-box palette changes only the text-box background.
 */
#include "DesignColours.h"

namespace {
const QColor ButtonFace(240, 240, 240);
} // namespace

QPalette DesignPalette()
{
    return QPalette(ButtonFace, DialogBackground);
}

QPalette LockedBoxPalette()
{
    QPalette colours = DesignPalette();
    colours.setColor(QPalette::Base, LockedBoxBackground);
    return colours;
}
