#pragma once

#include <QWidget>

class FieldEvents;

// The caption of a field: right-aligned on a transparent background. A caption
// too long for the label is elided at the left, so the key stays readable;
// text() keeps the whole caption.
class PairLabel : public QWidget {
    Q_OBJECT
public:
    PairLabel(int index, FieldEvents &events, QWidget *parent);

    QString text() const { return caption; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int index;
    FieldEvents &events;
    QString caption;
};
