#pragma once

#include "ClipSettingsDialog.h"

struct ModMain;

// Chooses which entries of ExportList go to the clipboard; the outcome is
// left in ExportList and ExportCancelled.
class FrmExportSettings : public ClipSettingsDialog {
    Q_OBJECT
public:
    FrmExportSettings(ModMain &state, Prompts &prompts, QWidget *parent = nullptr);

    void bExport_Click() { confirm(); }

    QPushButton *bExport;
};
