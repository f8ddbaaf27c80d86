/*
 * Export form of the shared clip-settings dialog. It supplies the export captions and refusal
 * text, binds the dialog to the state's ExportList and ExportCancelled, and exposes the base's
 * confirm button as bExport.
 */
#include "FrmExportSettings.h"

#include "ModMain.h"

using namespace Qt::StringLiterals;

FrmExportSettings::FrmExportSettings(ModMain &state, Prompts &prompts, QWidget *parent)
    : ClipSettingsDialog({u"Export Settings To Clipboard"_s, u"Select settings to export"_s,
                          u"bExport"_s, u"&Export"_s,
                          u"There are no settings selected to export"_s},
                         state.ExportList, state.ExportCancelled, prompts, parent),
      bExport(confirmButton())
{
    setObjectName(u"FrmExportSettings"_s);
}
