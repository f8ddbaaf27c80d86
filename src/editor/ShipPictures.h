#pragma once

#include <QPixmap>

// The 32 x 32 picture of a ship (ship number 1..8) on its page button.
QPixmap ShipPicture(int shipNumber);
