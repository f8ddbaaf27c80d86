/*
 * About dialog whose only action is its Close button.
 */
#pragma once

#include <QDialog>

class QPushButton;

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget *parent = nullptr);

private:
    void bClose_Click();

    QPushButton *bClose;
};
