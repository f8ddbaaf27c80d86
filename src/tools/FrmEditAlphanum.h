#pragma once

#include "FieldEvents.h"
#include "ToolDialog.h"

class FrmSettingsEdit;
class QGroupBox;
class QPushButton;
class SettingField;
struct ModMain;

// Edits the value of one text setting of an editor in a box wider than its
// field; Accept writes the box into the field unchanged.
class FrmEditAlphanum : public ToolDialog, private FieldEvents {
    Q_OBJECT
public:
    FrmEditAlphanum(FrmSettingsEdit &editor, const ModMain &state, QWidget *parent = nullptr);

    qint32 SettingIndex = 0; // the setting edited, 1..960; set before the dialog is shown

    void bAccept_Click();
    void bCancel_Click();

    QGroupBox *Frame1;
    SettingField *tSetting;
    QPushButton *bAccept;
    QPushButton *bCancel;

protected:
    bool Form_KeyDown(const QKeyEvent &event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Activate();
    void Text1_GotFocus(int) override;                   // tSetting_GotFocus
    void Text1_KeyPress(int, qint16 &KeyAscii) override; // tSetting_KeyPress

    FrmSettingsEdit &editor;
    const ModMain &state;
};
