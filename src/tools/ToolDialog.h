#pragma once

#include <QDialog>

class QCheckBox;
class QKeyEvent;
class QPushButton;

// A push button of a tool dialog, named and placed.
QPushButton *ToolButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &place);
// A check box of a tool dialog, named and placed at its design's top left. It is
// at least as high as the style's tick square, which a box of the design's
// height would cut at the bottom.
QCheckBox *ToolCheckBox(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &place);

// The common frame of the tools' dialogs: a fixed client area, the tools'
// background behind every control but list and text boxes, no minimize or
// maximize button, and key preview: every key reaches Form_KeyDown before the
// control that has the focus. Enter and Esc do only what Form_KeyDown makes
// them do.
class ToolDialog : public QDialog {
    Q_OBJECT
public:
    ToolDialog(const QString &caption, const QSize &clientSize, QWidget *parent);

protected:
    // Returns true when the key was handled and must not reach the control.
    virtual bool Form_KeyDown(const QKeyEvent &event);
    // Esc or Enter with none of Shift, Ctrl and Alt held.
    static bool isPlain(const QKeyEvent &event, int key);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
