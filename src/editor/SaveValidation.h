#pragma once

#include "MasterCatalogue.h"
#include "SettingValues.h"

#include <QString>

// The first value that may not be saved, or none.
struct SaveCheck {
    int index = 0;   // the first failing setting; 0 when every value passes
    QString message; // the message box text
    QString status;  // "Wrong value" or "Empty field"

    bool ok() const { return index == 0; }
};

// Checks the settings in setting index order and stops at the first failure.
SaveCheck CheckSettingValues(const SettingValues &values, const MasterCatalogue &catalogue);

// The whole text, blanks around it allowed, is one decimal number as the C
// locale writes it (optional sign, digits, optional fraction, optional
// exponent); hexadecimal, "inf" and "nan" are not numbers.
bool IsNumericText(const QString &text);
