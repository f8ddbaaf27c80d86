#pragma once

#include "ShipGroupDialog.h"

class FrmSettingsEdit;

// Copies chosen groups of ship settings from one ship to one or more others.
class FrmCopyShipSettings : public ShipGroupDialog {
    Q_OBJECT
public:
    FrmCopyShipSettings(FrmSettingsEdit &editor, Prompts &prompts, QWidget *parent = nullptr);

    QPushButton *const bCopy;

    void bCopy_Click();

private:
    FrmSettingsEdit &editor;
};
