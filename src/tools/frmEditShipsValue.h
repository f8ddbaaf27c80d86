#pragma once

#include "AllShipsValues.h"
#include "FieldEvents.h"
#include "ToolDialog.h"

#include <QList>

class FrmSettingsEdit;
class QGroupBox;
class QLabel;
class SettingField;
struct ModMain;

// The all-ships editor: one ship setting of the editor's document for the
// eight ships side by side, with their average and each ship's distance from
// it. The boxes go back into the editor's fields on every step and on every
// close, so the fields' own change handling sees each change.
class frmEditShipsValue : public ToolDialog, private FieldEvents {
    Q_OBJECT
public:
    frmEditShipsValue(FrmSettingsEdit &editor, ModMain &state, QWidget *parent = nullptr);

    qint32 NumShipSetting = 1; // the ship-setting number shown, 1..84

protected:
    bool Form_KeyDown(const QKeyEvent &event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload();
    void bPreviousSetting_Click();
    void bNextSetting_Click();
    void bClose_Click();
    void Text1_GotFocus(int Index) override;
    void Text1_KeyPress(int Index, qint16 &KeyAscii) override;
    void Text1_Change(int Index);
    void ReadShipsValues(int n);
    void WriteShipsValues();

    // The editor field of a ship box 0..7 for the setting last read.
    int shipField(int box) const;
    ShipBoxTexts shipBoxTexts() const;
    void showPercentages();

    FrmSettingsEdit &editor;
    ModMain &state;

    qint32 WarbirdIndex = 0;
    qint32 FocusShip = 0;   // box 0..8 that last got the focus
    bool SwFilling = false; // ReadShipsValues is filling the boxes

    QGroupBox *Frame1;
    QList<SettingField *> Text1; // 0..7 the ships, 8 the average
    QList<QLabel *> lAvg;        // 0..7
};
