#include "FrmSettingsEdit.h"

#include "ClipboardSettings.h"
#include "FrmExportSettings.h"
#include "FrmImportSettings.h"
#include "ModMain.h"
#include "MousePointer.h"
#include "Prompts.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

void FrmSettingsEdit::ExportSettingsToClipboard()
{
    // The dialog ends the busy pointer once it has filled its list and shows.
    MousePointer::busy();
    state.ExportList = BuildExportList(SettingTexts(), state.Catalogue, state.Layout);
    FrmExportSettings(state, prompts, this).exec();
    if (state.ExportCancelled != 0)
        return;
    QGuiApplication::clipboard()->setText(ClipboardSettingsText(state.ExportList));
}

void FrmSettingsEdit::ImportSettingsFromClipboard()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) {
        prompts.information(u"Clipboard does not contain text"_s);
        return;
    }

    MousePointer::busy();
    state.ImportList = ParseClipboardSettings(text, state.Catalogue);
    if (state.ImportList.size() <= 1) {
        MousePointer::normal();
        prompts.information(u"Clipboard does not contain valid settings to import"_s);
        return;
    }
    // A field could not hold the value, nor a file read it back.
    if (const QString refusal = LongValueRefusal(state.ImportList); !refusal.isEmpty()) {
        MousePointer::normal();
        prompts.critical(refusal);
        return;
    }
    FrmImportSettings(state, prompts, this).exec();
    if (state.ImportCancelled != 0)
        return;
    SwLoading = true;
    for (std::size_t i = 1; i < state.ImportList.size(); ++i) {
        const ClipSetting &setting = state.ImportList[i];
        if (setting.Selected)
            SetFieldText(setting.Index, setting.Value);
    }
    // The document counts as changed even when every value stayed the same.
    SwChanges = true;
    UpdateCaption();
    CalculateAverageShipPage();
}
