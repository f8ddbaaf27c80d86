/*
 * Paints a group box as an etched outline with its caption set into the top edge, in place of the
 * style's drawing.
 */
#include "DesignFrame.h"

#include <QPainter>

namespace {
constexpr int CaptionLeft = 6;
constexpr int CaptionPadding = 2;
} // namespace

DesignFrame::DesignFrame(QWidget *parent, const QString &caption, CaptionWeight weight)
    : QGroupBox(caption, parent), weight(weight)
{
}

void DesignFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QString caption = title();
    QFont captionFont = font();
    captionFont.setBold(weight == CaptionWeight::Bold);
    const QFontMetrics metrics(captionFont);
    // Half the caption's height puts the top line through the middle of the text; with no caption
    // the border starts at the top.
    const int borderTop = caption.isEmpty() ? 0 : metrics.height() / 2;
    // A 1-pixel outline covers one pixel more than the rectangle's size.
    const QRect outline(0, borderTop, width() - 2, height() - 2 - borderTop);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(outline);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(outline.translated(1, 1));
    if (caption.isEmpty())
        return;
    const QRect captionArea(CaptionLeft, 0, metrics.horizontalAdvance(caption) + 2 * CaptionPadding,
                            metrics.height());
    // Covers the border line behind the caption with the window colour before the text is drawn.
    painter.fillRect(captionArea, palette().color(QPalette::Window));
    painter.setFont(captionFont);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionArea, Qt::AlignCenter, caption);
}
