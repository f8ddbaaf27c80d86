#pragma once

#include "LayoutTables.h"
#include "MasterCatalogue.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>

// The title of a page code 1..12 ("General Settings 1" .. "Average Ship"); empty otherwise.
QString PageTitle(int pageCode);

// The fields a page shows, in the order they are shown (page 1: 1..91 then 958,
// 959, 960); empty for 0 or an unknown code.
QList<int> PageFields(int pageCode, const LayoutTables &layout);

// GetShipNumber: the entry's Page - 3 when index is 1..960 and that lies in 1..8, else 0.
int GetShipNumber(int index, const MasterCatalogue &catalogue);

// The caption of a setting's label: Section ":" Key for Page < 4, Key alone otherwise.
QString SettingCaption(const MasterSetting &entry);

// Ship-setting number of a field by its label caption: the first n in 1..84
// whose Warbird entry's Key equals the caption exactly; 0 when none. Built once
// per catalogue so that a lookup is a hash access.
class ShipSettingNumbers {
public:
    ShipSettingNumbers(const MasterCatalogue &catalogue, const LayoutTables &layout);
    int of(const QString &caption) const;

private:
    QHash<QString, int> numberOfKey;
};

// The grid rule: pitch = fieldWidth + labelWidth + 3; x = pitch * (column - 1);
// y = 80 + 20 * (row - 1); label at (x, y + 3), field at (x + labelWidth + 3, y).
// Any row and column give a defined place; one beyond 2^20 pixels is held there.
struct GridPlace {
    QPoint label;
    QPoint field;
};
GridPlace GridPlacement(int row, int column, int labelWidth, int fieldWidth);

// Which Edit-menu tool a focused field enables: the all-ships editor for
// 286..957 and 961 and above; the text-setting editor for 1..960 whose Type is
// exactly "A".
bool AllShipsToolApplies(int field);
bool AlphanumericToolApplies(int field, const MasterCatalogue &catalogue);
