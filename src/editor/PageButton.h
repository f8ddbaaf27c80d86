#pragma once

#include <QPushButton>

// A page button: its picture at the left and its caption beside it. A caption
// too wide for the button is wrapped at a blank, or drawn a little smaller, so
// it is never cut off.
class PageButton : public QPushButton {
    Q_OBJECT
public:
    PageButton(const QString &caption, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
