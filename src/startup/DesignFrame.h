#pragma once

#include <QGroupBox>

// A frame of the dialogs: an etched border whose top runs through the middle
// of the caption, and nothing drawn inside, so the dialog's colour shows
// through. Drawn here rather than by the style, whose group boxes shade their
// inside and put the caption above the border, on top of the first control.
class DesignFrame : public QGroupBox {
    Q_OBJECT
public:
    enum class CaptionWeight { Normal, Bold };

    // The controls inside take the frame's font; only the caption is bold.
    explicit DesignFrame(QWidget *parent, const QString &caption = {},
                         CaptionWeight weight = CaptionWeight::Normal);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CaptionWeight weight;
};
