/*
 * Starts from a button colour and a window colour, from which Qt derives the other roles, then
 * overrides the three text roles, the base and the highlight.
 */
#include "DarkPalette.h"

QPalette DarkPalette()
{
    QPalette dark(QColor(60, 60, 64), QColor(45, 45, 48));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(220, 220, 220));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return dark;
}
