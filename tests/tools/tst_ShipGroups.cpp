/*
 * Checks the ship-group functions on whole SettingValues tables. ShipGroupRows turns the seven
 * GroupChecks boxes into an ordered list of ship-setting numbers. SwapShipTexts and CopyShipTexts
 * move texts between ships' fields, which they find through LayoutTables::ShipSettingIdx. Each
 * table test gives every setting its own text through distinctTexts, runs one call on a copy and
 * compares the copy with the untouched original. changedIndices then shows that nothing outside
 * the chosen rows and ships moved.
 */
#include "ShipGroups.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Registers GroupChecks with the meta-type system so it can serve as a QTest data column and a
// QFETCH target.
Q_DECLARE_METATYPE(GroupChecks)

namespace {

// These are the ship numbers used as the first index of ShipSettingIdx and as the index of
// DestinationShips.
constexpr int Warbird = 1;
constexpr int Javelin = 2;
constexpr int Terrier = 5;
constexpr int Weasel = 6;
constexpr int Shark = 8;
// Entry 0 is the all-settings box; the data table below uses entries 1 to 6 for energy, guns,
// bombs, burst, stealth and the rest.
constexpr GroupChecks AllSettings{1, 0, 0, 0, 0, 0, 0};
constexpr GroupChecks Guns{0, 0, 1, 0, 0, 0, 0};

// Returns first..last inclusive in ascending order, or an empty list when first exceeds last;
// stretch(16, 20) gives 16, 17, 18, 19, 20.
QList<int> stretch(int first, int last)
{
    QList<int> rows;
    for (int n = first; n <= last; ++n)
        rows.append(n);
    return rows;
}

// Every setting a text of its own, so a moved text shows where it came from.
SettingValues distinctTexts()
{
    // The loop starts at 1, so position 0 keeps whatever EmptySettingValues gives it; setting 5,
    // for example, becomes "v5".
    SettingValues texts = EmptySettingValues();
    for (int i = 1; i <= SettingCount; ++i)
        texts[i] = u"v%1"_s.arg(i);
    return texts;
}

// The loop walks upward, so the result is ascending, and the tests sort their expected lists
// before comparing.
QList<int> changedIndices(const SettingValues &before, const SettingValues &after)
{
    QList<int> changed;
    for (int i = 1; i <= SettingCount; ++i)
        if (before[i] != after[i])
            changed.append(i);
    return changed;
}

} // namespace

class tst_ShipGroups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldSelectTheRowsOfTheTickedBoxes_data();
    void shouldSelectTheRowsOfTheTickedBoxes();
    void shouldExchangeOnlyTheSelectedRowsOfTwoShips();
    void shouldRestoreEveryTextWhenSwappedTwice();
    void shouldCopyGunsFromWarbirdToJavelinAndSharkOnly();
    void shouldCopyToEveryFlaggedShipIncludingTheOrigin();
};

// Expected rows follow box order, not numeric order; the groups split 1..84 as 15 + 5 + 9 + 17 +
// 17 + 13 + 8 = 84.
void tst_ShipGroups::shouldSelectTheRowsOfTheTickedBoxes_data()
{
    QTest::addColumn<GroupChecks>("Chk");
    QTest::addColumn<QList<int>>("rows");

    const QList<int> all = stretch(1, 84);
    QTest::newRow("all settings") << AllSettings << all;
    // A 1 in the all-settings box yields each of the 84 rows once, whatever else is ticked.
    QTest::newRow("all settings overrides the groups") << GroupChecks{1, 1, 0, 1, 0, 0, 1} << all;
    QTest::newRow("energy") << GroupChecks{0, 1, 0, 0, 0, 0, 0} << stretch(1, 15);
    QTest::newRow("guns") << Guns << stretch(21, 29);
    QTest::newRow("bombs") << GroupChecks{0, 0, 0, 1, 0, 0, 0} << stretch(30, 46);
    QTest::newRow("burst") << GroupChecks{0, 0, 0, 0, 1, 0, 0} << stretch(47, 63);
    QTest::newRow("stealth") << GroupChecks{0, 0, 0, 0, 0, 1, 0} << stretch(77, 84);
    QTest::newRow("the rest is two stretches")
        << GroupChecks{0, 0, 0, 0, 0, 0, 1} << stretch(16, 20) + stretch(64, 76);
    QTest::newRow("groups in box order, not number order")
        << GroupChecks{0, 0, 1, 0, 0, 1, 1}
        << stretch(21, 29) + stretch(77, 84) + stretch(16, 20) + stretch(64, 76);
    QTest::newRow("all six groups cover each number once")
        << GroupChecks{0, 1, 1, 1, 1, 1, 1}
        << stretch(1, 15) + stretch(21, 63) + stretch(77, 84) + stretch(16, 20) + stretch(64, 76);
    QTest::newRow("a 2 on all settings is no tick")
        << GroupChecks{2, 0, 1, 0, 0, 0, 0} << stretch(21, 29);
    // Only the value 1 ticks a box, so -1 and 2 are ignored and only bombs (30..46) remain.
    QTest::newRow("only exactly 1 counts") << GroupChecks{-1, 2, -1, 1, 2, 0, 0} << stretch(30, 46);
    QTest::newRow("nothing ticked") << GroupChecks{} << QList<int>();
}

void tst_ShipGroups::shouldSelectTheRowsOfTheTickedBoxes()
{
    QFETCH(GroupChecks, Chk);
    QFETCH(QList<int>, rows);
    QCOMPARE(ShipGroupRows(Chk), rows);
}

void tst_ShipGroups::shouldExchangeOnlyTheSelectedRowsOfTwoShips()
{
    // Terrier and Weasel stand in swapped catalogue order: their InitialEnergy
    // entries (ship-setting number 1) are 323 and 322.
    const LayoutTables layout;
    const SettingValues before = distinctTexts();
    SettingValues texts = before;
    SwapShipTexts(texts, layout, Terrier, Weasel, GroupChecks{0, 1, 0, 0, 0, 0, 0});

    // The swap goes by ship number, not catalogue position, so Terrier's field 323 receives
    // Weasel's "v322".
    QCOMPARE(texts[323], u"v322"_s);
    QCOMPARE(texts[322], u"v323"_s);
    QList<int> expected;
    for (int n = 1; n <= 15; ++n) {
        const int terrier = layout.ShipSettingIdx[Terrier][n].Index;
        const int weasel = layout.ShipSettingIdx[Weasel][n].Index;
        QCOMPARE(texts[terrier], before[weasel]);
        QCOMPARE(texts[weasel], before[terrier]);
        // Fifteen energy rows times two ships give 30 indices; matching changedIndices shows no
        // other field moved.
        expected << terrier << weasel;
    }
    std::sort(expected.begin(), expected.end());
    QCOMPARE(changedIndices(before, texts), expected);
}

void tst_ShipGroups::shouldRestoreEveryTextWhenSwappedTwice()
{
    const LayoutTables layout;
    const SettingValues before = distinctTexts();
    SettingValues texts = before;
    const GroupChecks groups{0, 0, 1, 0, 1, 0, 1};
    SwapShipTexts(texts, layout, Javelin, Shark, groups);
    // Without this check, a swap that did nothing would also pass the second comparison.
    QVERIFY(texts != before);
    SwapShipTexts(texts, layout, Javelin, Shark, groups);
    QCOMPARE(texts, before);
}

void tst_ShipGroups::shouldCopyGunsFromWarbirdToJavelinAndSharkOnly()
{
    const LayoutTables layout;
    SettingValues before = distinctTexts();
    // The loop below covers n = 25, so this checks that an empty origin overwrites the
    // destinations instead of being skipped.
    before[layout.ShipSettingIdx[Warbird][25].Index].clear(); // an empty text copies as empty
    SettingValues texts = before;
    DestinationShips Ship2{};
    Ship2[Javelin] = -1;
    Ship2[Shark] = -1;
    CopyShipTexts(texts, layout, Warbird, Ship2, Guns);

    // Ship-setting number 21 of Warbird is 526; Javelin and Shark sit 1 and 7 after it.
    QCOMPARE(texts[527], u"v526"_s);
    // 533 = 526 + 7.
    QCOMPARE(texts[533], u"v526"_s);
    QList<int> expected;
    for (int n = 21; n <= 29; ++n) {
        const QString origin = before[layout.ShipSettingIdx[Warbird][n].Index];
        QCOMPARE(texts[layout.ShipSettingIdx[Javelin][n].Index], origin);
        QCOMPARE(texts[layout.ShipSettingIdx[Shark][n].Index], origin);
        expected << layout.ShipSettingIdx[Javelin][n].Index
                 << layout.ShipSettingIdx[Shark][n].Index;
    }
    std::sort(expected.begin(), expected.end());
    // Nine gun rows times two destination ships.
    QCOMPARE(expected.size(), 18);
    QCOMPARE(changedIndices(before, texts), expected);
}

void tst_ShipGroups::shouldCopyToEveryFlaggedShipIncludingTheOrigin()
{
    const LayoutTables layout;
    const SettingValues before = distinctTexts();
    SettingValues texts = before;
    DestinationShips Ship2{};
    // This flags every ship, including the origin Javelin, whose texts stay the same when copied
    // onto themselves.
    Ship2.fill(-1);
    Ship2[Terrier] = 7; // any non-zero flag marks a destination
    Ship2[Weasel] = 0;
    CopyShipTexts(texts, layout, Javelin, Ship2, AllSettings);

    for (int n = 1; n <= ShipSettingCount; ++n) {
        const QString origin = before[layout.ShipSettingIdx[Javelin][n].Index];
        for (int s = 1; s <= ShipCount; ++s) {
            const int field = layout.ShipSettingIdx[s][n].Index;
            QCOMPARE(texts[field], s == Weasel ? before[field] : origin);
        }
    }
    // Fields outside the ship-setting block must stay untouched, even with all settings ticked.
    for (int i = 1; i < FirstShipSetting; ++i)
        QCOMPARE(texts[i], before[i]);
    for (int i = LastShipSetting + 1; i <= SettingCount; ++i)
        QCOMPARE(texts[i], before[i]);
}

QTEST_GUILESS_MAIN(tst_ShipGroups)
#include "tst_ShipGroups.moc"
