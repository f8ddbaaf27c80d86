#include "FrmSettingsEdit.h"

#include "FrmCopyShipSettings.h"
#include "FrmSwapShipSettings.h"
#include "ModMain.h"

namespace {

// The bulk write of the ship tools: the fields change with their own change
// handling off, then the document is marked changed and the averages computed
// once for all of them.
template <typename Change> void changeShipTexts(FrmSettingsEdit &editor, Change change)
{
    editor.SwLoading = true;
    SettingValues texts = editor.SettingTexts();
    change(texts);
    for (int index = 1; index <= SettingCount; ++index)
        editor.SetFieldText(index, texts[index]);
    editor.SwLoading = false;
    editor.SwChanges = true;
    editor.UpdateCaption();
    editor.CalculateAverageShipPage();
}

} // namespace

void FrmSettingsEdit::mSwapSettings()
{
    FrmSwapShipSettings dialog(*this, prompts, this);
    dialog.exec();
}

void FrmSettingsEdit::mCopySettings()
{
    FrmCopyShipSettings dialog(*this, prompts, this);
    dialog.exec();
}

void FrmSettingsEdit::SwapShipSettings(int Ship1, int Ship2, const GroupChecks &Chk)
{
    changeShipTexts(*this, [&](SettingValues &texts) {
        SwapShipTexts(texts, state.Layout, Ship1, Ship2, Chk);
    });
}

void FrmSettingsEdit::CopyShipSettings(int Ship1, const DestinationShips &Ship2,
                                       const GroupChecks &Chk)
{
    changeShipTexts(*this, [&](SettingValues &texts) {
        CopyShipTexts(texts, state.Layout, Ship1, Ship2, Chk);
    });
}
