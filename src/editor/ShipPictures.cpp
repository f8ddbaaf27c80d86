#include "ShipPictures.h"

#include <QPainter>
#include <QPolygonF>

namespace {

struct ShipDrawing {
    QColor hull;
    QPolygonF outline; // pointing up, in a 32 x 32 box
};

ShipDrawing drawingOf(int shipNumber)
{
    switch (shipNumber) {
    case 1: // Warbird: a swept arrow
        return {QColor(40, 160, 60),
                {{{16, 2}, {21, 16}, {30, 26}, {20, 24}, {16, 29}, {12, 24}, {2, 26}, {11, 16}}}};
    case 2: // Javelin: long and narrow
        return {QColor(220, 190, 30), {{{16, 1}, {19, 12}, {25, 28}, {16, 24}, {7, 28}, {13, 12}}}};
    case 3: // Spider: a round body on wide legs
        return {QColor(200, 50, 50),
                {{{16, 4},
                  {22, 9},
                  {30, 8},
                  {24, 16},
                  {30, 27},
                  {20, 23},
                  {16, 28},
                  {12, 23},
                  {2, 27},
                  {8, 16},
                  {2, 8},
                  {10, 9}}}};
    case 4: // Leviathan: a heavy, wide hull
        return {QColor(130, 70, 170),
                {{{16, 3}, {24, 8}, {30, 20}, {26, 29}, {16, 25}, {6, 29}, {2, 20}, {8, 8}}}};
    case 5: // Terrier: small body, broad wings
        return {QColor(50, 100, 210),
                {{{16, 5}, {19, 13}, {31, 18}, {19, 22}, {16, 28}, {13, 22}, {1, 18}, {13, 13}}}};
    case 6: // Weasel: a small dart
        return {QColor(90, 90, 100), {{{16, 6}, {22, 26}, {16, 22}, {10, 26}}}};
    case 7: // Lancaster: twin hulls
        return {QColor(230, 130, 30),
                {{{10, 2},
                  {13, 10},
                  {19, 10},
                  {22, 2},
                  {25, 14},
                  {25, 29},
                  {19, 24},
                  {13, 24},
                  {7, 29},
                  {7, 14}}}};
    default: // Shark: a tall fin
        return {QColor(30, 170, 180), {{{16, 2}, {27, 27}, {16, 21}, {5, 27}}}};
    }
}

} // namespace

QPixmap ShipPicture(int shipNumber)
{
    const ShipDrawing drawing = drawingOf(shipNumber);
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(drawing.hull.darker(170), 1.2));
    painter.setBrush(drawing.hull);
    painter.drawPolygon(drawing.outline);
    painter.setBrush(QColor(220, 240, 255)); // the cockpit
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(16, 14), 2.2, 3.2);
    return picture;
}
