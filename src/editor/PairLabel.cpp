/*
 * Paints a caption right-aligned and forwards left clicks and double clicks, with its index, to
 * the shared FieldEvents. The font is re-fitted whenever the caption or the width changes.
 */
#include "PairLabel.h"

#include "FieldEvents.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int SmallestPixelSize = 8;
} // namespace

PairLabel::PairLabel(int index, FieldEvents &events, QWidget *parent)
    : QWidget(parent), index(index), events(events)
{
}

void PairLabel::setText(const QString &text)
{
    // An unchanged caption needs neither a re-fit nor a repaint.
    if (caption == text)
        return;
    caption = text;
    fitCaption();
    update();
}

void PairLabel::resizeEvent(QResizeEvent *)
{
    // The fitted size depends on the width, so every resize recomputes it.
    fitCaption();
}

void PairLabel::fitCaption()
{
    QFont fitted = parentWidget()->font();
    if (QFontMetrics(fitted).horizontalAdvance(caption) <= width()) {
        setFont(QFont()); // the window's own
        return;
    }
    // Starts one pixel below the parent's size and steps down. For example, a 13-pixel caption
    // that overflows tries 12, 11 and so on, stopping at 8; anything still too wide there is
    // elided in paintEvent.
    int pixelSize = QFontInfo(fitted).pixelSize();
    do
        fitted.setPixelSize(--pixelSize);
    while (pixelSize > SmallestPixelSize &&
           QFontMetrics(fitted).horizontalAdvance(caption) > width());
    setFont(fitted);
}

void PairLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter,
                     fontMetrics().elidedText(caption, Qt::ElideLeft, width()));
}

void PairLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        events.Label1_Click(index);
}

void PairLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        events.Label1_DblClick(index);
}
