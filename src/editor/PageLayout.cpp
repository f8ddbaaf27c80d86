#include "PageLayout.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Page 1 also shows the settings that follow the ship settings in the catalogue.
constexpr int FirstExtraGeneralSetting = LastShipSetting + 1;

constexpr int GridTop = 80;
constexpr int RowPitch = 20;
constexpr int PairGap = 3; // between label and field, and between columns
constexpr int LabelDrop = 3;

// Far beyond any screen, yet small enough that the toolkit's own sums on a
// widget's place and size stay within int.
constexpr qint64 FarthestPlace = 1 << 20;

int placeCoordinate(qint64 coordinate)
{
    return int(std::clamp(coordinate, -FarthestPlace, FarthestPlace));
}

bool isGeneralPage(int pageCode)
{
    return pageCode >= PageCode::General1 && pageCode <= PageCode::General3;
}

// The ship pages and the average page, all drawn from ShipSettingIdx.
bool usesShipLayout(int pageCode)
{
    return pageCode >= PageCode::FirstShip && pageCode <= PageCode::AverageShip;
}

int shipOfPage(int pageCode)
{
    return pageCode - PageCode::FirstShip + 1;
}

} // namespace

QString PageTitle(int pageCode)
{
    if (isGeneralPage(pageCode))
        return u"General Settings %1"_s.arg(pageCode);
    if (pageCode >= PageCode::FirstShip && pageCode <= PageCode::LastShip)
        return QString::fromLatin1(ShipNames[shipOfPage(pageCode)]);
    if (pageCode == PageCode::AverageShip)
        return u"Average Ship"_s;
    return {};
}

QList<int> PageFields(int pageCode, const LayoutTables &layout)
{
    QList<int> fields;
    if (isGeneralPage(pageCode)) {
        const PageBounds &bounds = layout.PageRange[pageCode];
        for (int i = bounds.First; i <= bounds.Last; ++i)
            fields.append(i);
        if (pageCode == PageCode::General1)
            for (int i = FirstExtraGeneralSetting; i <= SettingCount; ++i)
                fields.append(i);
    } else if (usesShipLayout(pageCode)) {
        const int ship = shipOfPage(pageCode);
        for (int n = 1; n <= ShipSettingCount; ++n)
            fields.append(layout.ShipSettingIdx[ship][n].Index);
    }
    return fields;
}

int GetShipNumber(int index, const MasterCatalogue &catalogue)
{
    if (index < 1 || index > SettingCount)
        return 0;
    // The catalogue's Page is loaded unchecked: it is compared before any sum.
    const qint32 page = catalogue.MasterSettings[index].Page;
    return page >= PageCode::FirstShip && page <= PageCode::LastShip ? shipOfPage(page) : 0;
}

QString SettingCaption(const MasterSetting &entry)
{
    if (entry.Page < PageCode::FirstShip)
        return entry.Section + u':' + entry.Key;
    return entry.Key;
}

ShipSettingNumbers::ShipSettingNumbers(const MasterCatalogue &catalogue, const LayoutTables &layout)
{
    for (int n = 1; n <= ShipSettingCount; ++n) {
        const int warbird = layout.ShipSettingIdx[1][n].Index;
        const QString &key = catalogue.MasterSettings[warbird].Key;
        // The first number wins when two Warbird entries share a Key.
        if (!numberOfKey.contains(key))
            numberOfKey.insert(key, n);
    }
}

int ShipSettingNumbers::of(const QString &caption) const
{
    return numberOfKey.value(caption, 0);
}

GridPlace GridPlacement(int row, int column, int labelWidth, int fieldWidth)
{
    // Row and column come from the catalogue unchecked: computed wide and
    // kept within reach, a damaged entry only misplaces its pair.
    const qint64 pitch = qint64(fieldWidth) + labelWidth + PairGap;
    const qint64 x = pitch * (qint64(column) - 1);
    const qint64 y = GridTop + RowPitch * (qint64(row) - 1);
    return {QPoint(placeCoordinate(x), placeCoordinate(y + LabelDrop)),
            QPoint(placeCoordinate(x + labelWidth + PairGap), placeCoordinate(y))};
}

bool AllShipsToolApplies(int field)
{
    return (field >= FirstShipSetting && field <= LastShipSetting) || field >= FirstAverageField;
}

bool AlphanumericToolApplies(int field, const MasterCatalogue &catalogue)
{
    return field >= 1 && field <= SettingCount && catalogue.MasterSettings[field].isText();
}
