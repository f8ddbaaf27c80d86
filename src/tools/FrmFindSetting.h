#pragma once

#include "FieldEvents.h"
#include "ToolDialog.h"

class Prompts;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class SettingField;
struct ModMain;

// Asks for the text to find and where to look for it. A confirmed Find leaves
// the new options in FindText, FindInSection, FindInKey and FindInRemark with
// FindCancelled 0; any other close leaves FindCancelled 1 and the options as
// they were.
class FrmFindSetting : public ToolDialog, private FieldEvents {
    Q_OBJECT
public:
    FrmFindSetting(ModMain &state, Prompts &prompts, QWidget *parent = nullptr);

    void bFind_Click();
    void bClose_Click();

    QGroupBox *Frame1;
    QLabel *Label1;
    SettingField *tFind;
    QGroupBox *Frame2;
    QCheckBox *chGroup;
    QCheckBox *chName;
    QCheckBox *chRemark;
    QPushButton *bFind;
    QPushButton *bClose;

protected:
    bool Form_KeyDown(const QKeyEvent &event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Form_Activate();
    void Text1_GotFocus(int) override; // tFind_GotFocus

    ModMain &state;
    Prompts &prompts;
};
