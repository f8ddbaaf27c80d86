#pragma once

#include "MasterCatalogue.h"

#include <QByteArray>
#include <QString>

// The catalogue's source table: tab-separated text, one header line, then one
// row per setting index in catalogue order.
struct CatalogueTable {
    MasterCatalogue catalogue;
    QString error; // "row N: ..." naming the first broken rule; empty when the table is sound

    bool ok() const { return error.isEmpty(); }
};

// Parses the table and checks every content rule the program relies on.
CatalogueTable ParseCatalogueTable(const QByteArray &tsv);

// The bytes of mset.dat for a catalogue: 960 records, then the keyboard order.
QByteArray MasterFileBytes(const MasterCatalogue &catalogue);
