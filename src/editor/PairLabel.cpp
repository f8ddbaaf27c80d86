#include "PairLabel.h"

#include "FieldEvents.h"

#include <QMouseEvent>
#include <QPainter>

PairLabel::PairLabel(int index, FieldEvents &events, QWidget *parent)
    : QWidget(parent), index(index), events(events)
{
}

void PairLabel::setText(const QString &text)
{
    if (caption == text)
        return;
    caption = text;
    update();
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
