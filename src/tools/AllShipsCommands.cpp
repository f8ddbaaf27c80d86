#include "FrmSettingsEdit.h"

#include "MDIForm1.h"
#include "ModMain.h"
#include "PairLabel.h"
#include "frmEditShipsValue.h"

void FrmSettingsEdit::EditShipsValue()
{
    if (Text1_SelectedIndex < 1 || Text1_SelectedIndex > FieldCount)
        return;
    // Without a ship setting for the focused field the dialog would have
    // nothing to show, so it does not open.
    const int number = shipSettingNumbers.of(LabelCaption(Text1_SelectedIndex));
    if (number == 0)
        return;
    frmEditShipsValue dialog(*this, state, this);
    dialog.NumShipSetting = number;
    dialog.exec();
}

int FrmSettingsEdit::GetWarbirdSettingIndex(int NumShipSetting) const
{
    return state.Layout.ShipSettingIdx[1][NumShipSetting].Index;
}

QString FrmSettingsEdit::GetRemark(int SettingIndex) const
{
    return state.Catalogue.MasterSettings[SettingIndex].Remark;
}

QString FrmSettingsEdit::GetSettingName(int SettingIndex) const
{
    return state.Catalogue.MasterSettings[SettingIndex].Key;
}
