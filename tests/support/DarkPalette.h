#pragma once

#include <QPalette>

// A dark desktop colour scheme: light text on dark windows, boxes and buttons.
QPalette DarkPalette();
