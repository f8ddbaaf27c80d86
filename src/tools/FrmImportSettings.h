#pragma once

#include "ClipSettingsDialog.h"

struct ModMain;

// Chooses which entries of ImportList are written into the editor; the
// outcome is left in ImportList and ImportCancelled.
class FrmImportSettings : public ClipSettingsDialog {
    Q_OBJECT
public:
    FrmImportSettings(ModMain &state, Prompts &prompts, QWidget *parent = nullptr);

    void bImport_Click() { confirm(); }

    QPushButton *bImport;
};
