#include "FrmSettingsEdit.h"

#include "ClipboardSettings.h"
#include "FrmExportSettings.h"
#include "FrmImportSettings.h"
#include "MDIForm1.h"
#include "ModMain.h"
#include "MousePointer.h"
#include "Prompts.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

void FrmSettingsEdit::ExportSettingsToClipboard()
{
    ModMain &moduleState = mainWindow.state();
    MousePointer::busy();
    SettingValues values = EmptySettingValues();
    for (int index = 1; index <= SettingCount; ++index)
        values[index] = FieldText(index);
    moduleState.ExportList = BuildExportList(values, state.Catalogue, state.Layout);
    MousePointer::normal();

    FrmExportSettings(moduleState, prompts, this).exec();
    if (moduleState.ExportCancelled != 0)
        return;
    QGuiApplication::clipboard()->setText(ClipboardSettingsText(moduleState.ExportList));
}

void FrmSettingsEdit::ImportSettingsFromClipboard()
{
    ModMain &moduleState = mainWindow.state();
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) {
        prompts.information(u"Clipboard does not contain text"_s);
        return;
    }

    MousePointer::busy();
    moduleState.ImportList = ParseClipboardSettings(text, state.Catalogue);
    MousePointer::normal();
    if (moduleState.ImportList.size() <= 1) {
        prompts.information(u"Clipboard does not contain valid settings to import"_s);
        return;
    }

    FrmImportSettings(moduleState, prompts, this).exec();
    if (moduleState.ImportCancelled != 0)
        return;
    SwLoading = true;
    for (std::size_t i = 1; i < moduleState.ImportList.size(); ++i) {
        const ClipSetting &setting = moduleState.ImportList[i];
        if (setting.Selected)
            SetFieldText(setting.Index, setting.Value);
    }
    // The document counts as changed even when every value stayed the same.
    SwChanges = true;
    UpdateCaption();
    CalculateAverageShipPage();
}
