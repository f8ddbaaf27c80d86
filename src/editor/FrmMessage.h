#pragma once

#include <QDialog>

class QLabel;
class QTimer;
struct ScreenMetrics;

// The save notice: names the saved file, centred on the screen, and closes
// itself after 1000 ms.
class FrmMessage : public QDialog {
    Q_OBJECT
public:
    FrmMessage(const ScreenMetrics &screen, const QString &path, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Activate();
    void Timer1_Timer();

    const ScreenMetrics &screen;
    QLabel *lMessage1;
    QLabel *lMessage2;
    QTimer *Timer1;
};
