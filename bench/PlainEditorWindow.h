#pragma once

#include "LayoutTables.h"
#include "MasterCatalogue.h"

#include <QString>

class QWidget;

// The reference the editor window is measured against: a window of stock
// QLabel and QLineEdit pairs with the editor's 1,044 captions, places,
// tooltips and length limits, and the 960 values of a settings file written
// in catalogue order. Page 1 is shown, every other pair is hidden.
QWidget *BuildPlainEditorWindow(const MasterCatalogue &catalogue, const LayoutTables &layout,
                                const QString &file);
