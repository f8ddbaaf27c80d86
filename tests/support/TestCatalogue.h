#pragma once

#include "ModMain.h"

#include <QString>

// The real catalogue as the build generated it; a test that cannot load it fails.
const MasterCatalogue &TestCatalogue();
// Module state as the start-up sequence leaves it, with the real catalogue.
ModMain TestModMain();
// A folder of test fixtures.
QString TestDataPath(const QString &name);
