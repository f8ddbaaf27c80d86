#pragma once

#include <QPointer>
#include <QScrollArea>

// Shows a window's content at no less than its design size: where there is
// less room, the content scrolls rather than being cut off, and a control of
// it that gets the focus or a key is brought wholly into view, so that no key
// goes into a field the user cannot see. With room enough it looks as if it
// were not there.
class DesignScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit DesignScrollArea(QWidget *content);

    // The content's design size: its size hint, or the least size it takes.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Watches the control with the focus, if it is inside, and brings it into view.
    void followFocus();
    void bringIntoView(QWidget *control);

    QPointer<QWidget> focused; // the control with the focus, if it is inside
};
