#include "FrmSettingsEdit.h"

#include "FrmEditAlphanum.h"
#include "MasterCatalogue.h"

void FrmSettingsEdit::EditAlphanum()
{
    // The menu item and the double click come only from a focused text
    // setting; without a setting field selected there is nothing to edit.
    if (Text1_SelectedIndex < 1 || Text1_SelectedIndex > SettingCount)
        return;
    FrmEditAlphanum dialog(*this, state, this);
    dialog.SettingIndex = Text1_SelectedIndex;
    dialog.exec();
}
