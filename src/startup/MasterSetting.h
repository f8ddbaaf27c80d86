#pragma once

#include <QString>

// One catalogue entry as the program uses it.
struct MasterSetting {
    QString Section;
    QString Key;
    QString Default;
    qint32 Min = 0;
    qint32 Max = 0;
    QString Remark;
    QString Type; // "A" marks a text setting; anything else a number
    qint32 MaxLength = 0;
    qint32 Page = 0;
    qint32 Row = 0;
    qint32 Column = 0;

    bool isText() const { return Type == u'A'; }
    friend bool operator==(const MasterSetting &, const MasterSetting &) = default;
};
