/*
 * Import form of the shared clip-settings dialog. It supplies the import captions and refusal
 * text, binds the dialog to the state's ImportList and ImportCancelled, and exposes the base's
 * confirm button as bImport.
 */
#include "FrmImportSettings.h"

#include "ModMain.h"

using namespace Qt::StringLiterals;

FrmImportSettings::FrmImportSettings(ModMain &state, Prompts &prompts, QWidget *parent)
    : ClipSettingsDialog({u"Import Settings From Clipboard"_s, u"Select settings to import"_s,
                          u"bImport"_s, u"&Import"_s,
                          u"There are no settings selected to import"_s},
                         state.ImportList, state.ImportCancelled, prompts, parent),
      bImport(confirmButton())
{
    setObjectName(u"FrmImportSettings"_s);
}
