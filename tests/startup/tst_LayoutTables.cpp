/*
 * Checks that LayoutTables maps each ship and ship-setting number to the catalogue setting index
 * that the ship pages show. For ships 1 to 8, the expected index is the Warbird entry for that
 * number plus a fixed offset per ship. Ship 9, the average page, instead expects 960 plus the
 * number.
 */
#include "LayoutTables.h"

#include <QtTest>

namespace {

// The setting index of the Warbird entry of ship-setting numbers 1 to 84, as
// the ship pages are laid out.
constexpr int WarbirdEntries[ShipSettingCount] = {
    318, 358, 398, 310, 350, 390, 302, 342, 382, 294, 334, 374, //
    286, 326, 366, 894, 902, 910, 918, 878, 526, 598, 662, 622, //
    630, 614, 646, 638, 654, 534, 606, 718, 702, 710, 670, 678, //
    686, 694, 726, 774, 782, 734, 766, 750, 758, 742, 478, 550, //
    790, 798, 470, 542, 510, 558, 502, 574, 486, 582, 494, 566, //
    830, 518, 590, 838, 846, 886, 854, 862, 870, 806, 814, 822, //
    926, 934, 942, 950, 414, 446, 406, 438, 422, 454, 430, 462,
};

} // namespace

class tst_LayoutTables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldShowEveryShipSettingWhereThePagesPutIt_data();
    void shouldShowEveryShipSettingWhereThePagesPutIt();
};

void tst_LayoutTables::shouldShowEveryShipSettingWhereThePagesPutIt_data()
{
    QTest::addColumn<int>("ship");
    QTest::addColumn<int>("offset"); // from the Warbird entry; -1 for the average page
    QTest::newRow("Warbird") << 1 << 0;
    QTest::newRow("Javelin") << 2 << 1;
    QTest::newRow("Spider") << 3 << 2;
    QTest::newRow("Leviathan") << 4 << 3;
    // Terrier and Weasel swap offsets: Terrier (ship 5) sits 5 after the Warbird entry and Weasel
    // (ship 6) sits 4 after it.
    QTest::newRow("Terrier") << 5 << 5; // the catalogue lists Weasel first
    QTest::newRow("Weasel") << 6 << 4;
    QTest::newRow("Lancaster") << 7 << 6;
    QTest::newRow("Shark") << 8 << 7;
    QTest::newRow("average page") << 9 << -1;
}

void tst_LayoutTables::shouldShowEveryShipSettingWhereThePagesPutIt()
{
    QFETCH(int, ship);
    QFETCH(int, offset);
    // ShipSettingIdx is indexed from 1 for both the ship and the number, so row 0 and column 0 are
    // never read here.
    const LayoutTables tables;
    for (int n = 1; n <= ShipSettingCount; ++n) {
        // Example: Javelin (offset 1) at number 1 expects 318 + 1 = 319, and the average page at
        // number 84 expects 960 + 84 = 1044.
        const int expected = offset < 0 ? 960 + n : WarbirdEntries[n - 1] + offset;
        // QVERIFY2 is used so that a failure inside the loop names the setting number along with
        // both values.
        QVERIFY2(tables.ShipSettingIdx[ship][n].Index == expected,
                 qPrintable(QStringLiteral("ship-setting number %1: %2 instead of %3")
                                .arg(n)
                                .arg(tables.ShipSettingIdx[ship][n].Index)
                                .arg(expected)));
    }
}

QTEST_GUILESS_MAIN(tst_LayoutTables)
#include "tst_LayoutTables.moc"
