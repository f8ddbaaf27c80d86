#pragma once

#include "ClipSetting.h"
#include "LayoutTables.h"
#include "MasterCatalogue.h"
#include "ScreenCheck.h"

#include <QString>

#include <vector>

// The program's module state: written by the start-up sequence, read by everything else.
struct ModMain {
    ScreenMetrics Screen; // TwipsPerPixelX, TwipsPerPixelY, ScreenWidthPx, ScreenHeightPx

    // Options the tools remember while the program runs; never saved.
    QString FindText;
    qint32 FindInSection = 0;
    qint32 FindInKey = 0;
    qint32 FindInRemark = 0;
    qint32 EditShipsLeft = 0; // twips
    qint32 EditShipsTop = 0;  // twips

    // What the export, import and find dialogs leave behind when they close:
    // 1 when closed without their confirming button.
    std::vector<ClipSetting> ExportList; // 1-based: element 0 unused
    qint32 ExportCancelled = 1;
    std::vector<ClipSetting> ImportList; // 1-based: element 0 unused
    qint32 ImportCancelled = 1;
    qint32 FindCancelled = 1;

    LayoutTables Layout;       // ShipSettingIdx, PageRange
    MasterCatalogue Catalogue; // MasterSettings, TabOrder
};
