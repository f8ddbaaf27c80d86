// Turns the catalogue's source table into mset.dat; refuses a table that breaks
// a content rule, so that an edit of the table cannot ship a bad catalogue.

#include "CatalogueTable.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkmset <catalogue.tsv> <mset.dat>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    const CatalogueTable table = ParseCatalogueTable(in.readAll());
    if (!table.ok()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(table.error));
        return 1;
    }

    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(MasterFileBytes(table.catalogue)) < 0 ||
        !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
