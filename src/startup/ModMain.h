#pragma once

#include "LayoutTables.h"
#include "MasterCatalogue.h"
#include "ScreenCheck.h"

#include <QString>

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

    LayoutTables Layout; // ShipSettingIdx, PageRange
    MasterCatalogue Catalogue; // MasterSettings, TabOrder
};
