#pragma once

#include <QString>

// One setting on its way to or from the clipboard.
struct ClipSetting {
    qint32 Index = 0; // setting index 1..960
    QString Section;
    QString Key;
    QString Value;
    bool Selected = false;

    friend bool operator==(const ClipSetting &, const ClipSetting &) = default;
};
