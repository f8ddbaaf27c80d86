/*
 * Loads the catalogue once for the whole test program from a path fixed at compile time, and
 * builds module state and fixture paths around it.
 */
#include "TestCatalogue.h"

#include "MasterCatalogueLoader.h"

#include <QtTest>

using namespace Qt::StringLiterals;

const MasterCatalogue &TestCatalogue()
{
    // A function-local static, so loading happens on the first call only; a failed load ends the
    // whole test program through qFatal rather than one test.
    static const MasterCatalogue catalogue = [] {
        MasterCatalogue loaded;
        const MasterCatalogueLoad load =
            LoadMasterCatalogue(QString::fromUtf8(TAVRIN_MSET_DAT), loaded);
        if (!load.ok())
            qFatal("cannot load the generated catalogue: %s",
                   qPrintable(load.message(QString::fromUtf8(TAVRIN_MSET_DAT))));
        return loaded;
    }();
    return catalogue;
}

ModMain TestModMain()
{
    ModMain state;
    state.Screen = {15, 15, 1024, 768};
    state.FindInKey = 1;
    state.EditShipsLeft = 6120;
    state.EditShipsTop = 2205;
    state.Catalogue = TestCatalogue();
    return state;
}

QString TestDataPath(const QString &name)
{
    return QString::fromUtf8(TAVRIN_TEST_DATA) + u'/' + name;
}
