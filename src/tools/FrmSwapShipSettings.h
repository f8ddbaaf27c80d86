#pragma once

#include "ShipGroupDialog.h"

class FrmSettingsEdit;

// Swaps chosen groups of ship settings between two ships.
class FrmSwapShipSettings : public ShipGroupDialog {
    Q_OBJECT
public:
    FrmSwapShipSettings(FrmSettingsEdit &editor, Prompts &prompts, QWidget *parent = nullptr);

    QPushButton *const bSwap;

    void bSwap_Click();

private:
    FrmSettingsEdit &editor;
};
