#pragma once

#include <QWidget>

class FieldEvents;

// The caption of a field: right-aligned on a transparent background. A caption
// too wide for the label in the window's font is drawn in the largest smaller
// size at which it fits, so it shows whole; one that does not fit even so is
// elided at the left, so the key stays readable. text() keeps the whole caption.
class PairLabel : public QWidget {
    Q_OBJECT
public:
    PairLabel(int index, FieldEvents &events, QWidget *parent);

    QString text() const { return caption; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void fitCaption();

    int index;
    FieldEvents &events;
    QString caption;
};
