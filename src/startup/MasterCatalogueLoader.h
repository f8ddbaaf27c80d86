#pragma once

#include "MasterCatalogue.h"

#include <QString>

// Outcome of reading mset.dat. On failure the catalogue given to the load is
// left untouched, so nobody ever sees a partial catalogue.
struct MasterCatalogueLoad {
    enum class Failure { None, Open, Corrupt, Read };
    Failure failure = Failure::None;
    QString errorDescription; // the system's description; empty for None and Corrupt

    bool ok() const { return failure == Failure::None; }
    // The text shown before the program ends; empty on success.
    QString message(const QString &path) const;
};

// The catalogue's path in the given program folder.
QString MasterFilePath(const QString &programFolder);

MasterCatalogueLoad LoadMasterCatalogue(const QString &path, MasterCatalogue &catalogue);
