/*
 * Unit tests for SettingSearch, which matches text against a MasterSetting's section, key and
 * remark and walks the catalogue in keyboard order. isHit checks one entry. firstHit scans from a
 * start position and returns the first matching setting index, or 0 when nothing matches. nextHit
 * also goes back to the first position, and FindNextStart picks the position after the focused
 * setting. TestCatalogue supplies the catalogue, whose TabOrder maps a keyboard position to a
 * setting index.
 */
#include "SettingSearch.h"
#include "TestCatalogue.h"

#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

using CatalogueChange = std::function<void(MasterCatalogue &)>;
// Lets a catalogue edit travel in a data column; an empty function stands for the catalogue as
// loaded.
Q_DECLARE_METATYPE(CatalogueChange)

namespace {

// Keyboard positions of the real catalogue: the InitialEnergy entries of the
// eight ships stand at these positions, Terrier (323) before Weasel (322).
constexpr int WarbirdEnergy = 318; // position 289
constexpr int JavelinEnergy = 319; // position 373
constexpr int WeaselEnergy = 322;  // position 709
constexpr int TerrierEnergy = 323; // position 625
constexpr int LastPosition = 469;  // Shark:AntiWarpEnergy, position 960
// Used as the focused index in the average-field row, where FindNextStart starts at 1 just as with
// no focus.
constexpr int AverageField = 1000;

// Options as the dialog stores them: section, key, remark.
struct Options {
    qint32 section;
    qint32 key;
    qint32 remark;
};
constexpr Options InKey{0, 1, 0};
constexpr Options InSection{1, 0, 0};

SettingSearch searchFor(const QString &text, Options options)
{
    return SettingSearch(text, options.section, options.key, options.remark);
}

} // namespace

Q_DECLARE_METATYPE(Options)

class tst_SettingSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldMatchBlindToCaseInTheChosenPartsOnly_data();
    void shouldMatchBlindToCaseInTheChosenPartsOnly();
    void shouldFindTheFirstHitInKeyboardOrderFromTheStart_data();
    void shouldFindTheFirstHitInKeyboardOrderFromTheStart();
    void shouldFollowTheKeyboardOrderAsLoaded_data();
    void shouldFollowTheKeyboardOrderAsLoaded();
    void shouldGoBackToTheFirstPositionOnceForFindNext_data();
    void shouldGoBackToTheFirstPositionOnceForFindNext();
    void shouldStartFindNextAfterTheFocusedSetting_data();
    void shouldStartFindNextAfterTheFocusedSetting();
};

// Matching ignores case, including É against é, and must fall within a single part. Inner spaces
// count literally, so "energy  a" with two spaces misses "Energy a". A part counts only when its
// option is exactly 1.
void tst_SettingSearch::shouldMatchBlindToCaseInTheChosenPartsOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Options>("options");
    QTest::addColumn<bool>("hit");
    const Options all{1, 1, 1};
    QTest::newRow("lower finds mixed") << u"initialenergy"_s << InKey << true;
    QTest::newRow("upper finds mixed") << u"INITIALENERGY"_s << InKey << true;
    QTest::newRow("a part of the key") << u"lEnE"_s << InKey << true;
    QTest::newRow("section") << u"warBIRD"_s << InSection << true;
    QTest::newRow("remark, inner space kept") << u"ENERGY a"_s << Options{0, 0, 1} << true;
    QTest::newRow("inner spaces must match") << u"energy  a"_s << all << false;
    QTest::newRow("section not chosen") << u"warbird"_s << InKey << false;
    QTest::newRow("remark not chosen") << u"starts"_s << Options{1, 1, 0} << false;
    QTest::newRow("not across two parts") << u"birdinitial"_s << all << false;
    QTest::newRow("accented letters") << u"\u00c9LAN"_s << Options{0, 0, 1} << true;
    QTest::newRow("option 2 does not count") << u"initial"_s << Options{2, 2, 2} << false;
    QTest::newRow("option -1 does not count") << u"initial"_s << Options{-1, -1, -1} << false;
}

void tst_SettingSearch::shouldMatchBlindToCaseInTheChosenPartsOnly()
{
    QFETCH(QString, text);
    QFETCH(Options, options);
    QFETCH(bool, hit);
    MasterSetting entry;
    entry.Section = u"Warbird"_s;
    entry.Key = u"InitialEnergy"_s;
    entry.Remark = u"Energy a ship starts with, its \u00e9lan."_s;
    QCOMPARE(searchFor(text, options).isHit(entry), hit);
}

// The start is an inclusive keyboard position. From 289 Warbird's energy at 289 is found, and from
// 290 the next hit is Javelin at 373. From 542 Terrier at 625 comes before Weasel at 709 despite
// its larger index. From 878 nothing follows, giving 0.
void tst_SettingSearch::shouldFindTheFirstHitInKeyboardOrderFromTheStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Options>("options");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    QTest::newRow("from the first position") << u"initialenergy"_s << InKey << 1 << WarbirdEnergy;
    QTest::newRow("the start position itself")
        << u"initialenergy"_s << InKey << 289 << WarbirdEnergy;
    QTest::newRow("past a hit") << u"initialenergy"_s << InKey << 290 << JavelinEnergy;
    QTest::newRow("keyboard order, not index order")
        << u"initialenergy"_s << InKey << 542 << TerrierEnergy;
    QTest::newRow("then the lower index") << u"initialenergy"_s << InKey << 626 << WeaselEnergy;
    QTest::newRow("past the last hit") << u"initialenergy"_s << InKey << 878 << 0;
    QTest::newRow("key") << u"MAKER"_s << InKey << 1 << 2;
    QTest::newRow("section") << u"maker"_s << InSection << 1 << 960;
    QTest::newRow("no hit") << u"zzqq"_s << Options{1, 1, 1} << 1 << 0;
}

void tst_SettingSearch::shouldFindTheFirstHitInKeyboardOrderFromTheStart()
{
    QFETCH(QString, text);
    QFETCH(Options, options);
    QFETCH(int, start);
    QFETCH(int, expected);
    QCOMPARE(searchFor(text, options).firstHit(TestCatalogue(), start), expected);
}

// The search follows TabOrder as given. Swapping positions 2 and 3 finds CoMaker first, and a
// position holding 0 or an average-field index is skipped.
void tst_SettingSearch::shouldFollowTheKeyboardOrderAsLoaded_data()
{
    QTest::addColumn<CatalogueChange>("change");
    QTest::addColumn<int>("expected");
    QTest::newRow("as shipped") << CatalogueChange() << 2;
    QTest::newRow("3 before 2") << CatalogueChange([](MasterCatalogue &c) {
        std::swap(c.TabOrder[2], c.TabOrder[3]);
    }) << 3;
    QTest::newRow("a position naming no setting")
        << CatalogueChange([](MasterCatalogue &c) { c.TabOrder[2] = 0; }) << 3;
    QTest::newRow("a position naming an average field")
        << CatalogueChange([](MasterCatalogue &c) { c.TabOrder[2] = 961; }) << 3;
}

void tst_SettingSearch::shouldFollowTheKeyboardOrderAsLoaded()
{
    QFETCH(CatalogueChange, change);
    QFETCH(int, expected);
    MasterCatalogue catalogue = TestCatalogue();
    if (change)
        change(catalogue);
    // Notes:Maker (2) and Notes:CoMaker (3) both contain the text.
    QCOMPARE(searchFor(u"maker"_s, InKey).firstHit(catalogue, 1), expected);
}

// nextHit starts at the given position and, when nothing matches up to the end, goes back to
// position 1. From 878 it wraps to Warbird's energy, and the only hit, setting 1, is found again
// from position 2. A text with no hit still gives 0.
void tst_SettingSearch::shouldGoBackToTheFirstPositionOnceForFindNext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    QTest::newRow("next after the start") << u"initialenergy"_s << 290 << JavelinEnergy;
    QTest::newRow("wraps past the last hit") << u"initialenergy"_s << 878 << WarbirdEnergy;
    QTest::newRow("the only hit again") << u"settingname"_s << 2 << 1;
    QTest::newRow("no hit from the first position") << u"zzqq"_s << 1 << 0;
    QTest::newRow("no hit after wrapping") << u"zzqq"_s << 500 << 0;
}

void tst_SettingSearch::shouldGoBackToTheFirstPositionOnceForFindNext()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, expected);
    QCOMPARE(searchFor(text, InKey).nextHit(TestCatalogue(), start), expected);
}

// FindNextStart returns the position after the focused setting's: Warbird's energy at 289 gives
// 290, and position 1 gives 2. The last position wraps to 1, and no focus or an average field
// starts at 1.
void tst_SettingSearch::shouldStartFindNextAfterTheFocusedSetting_data()
{
    QTest::addColumn<bool>("focus");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("start");
    QTest::newRow("after the focused setting") << true << WarbirdEnergy << 290;
    QTest::newRow("after the first position") << true << 1 << 2;
    QTest::newRow("last position wraps") << true << LastPosition << 1;
    QTest::newRow("no field focused") << false << WarbirdEnergy << 1;
    QTest::newRow("an average field") << true << AverageField << 1;
}

void tst_SettingSearch::shouldStartFindNextAfterTheFocusedSetting()
{
    QFETCH(bool, focus);
    QFETCH(int, selected);
    QFETCH(int, start);
    QCOMPARE(FindNextStart(focus, selected, TestCatalogue()), start);
}

QTEST_GUILESS_MAIN(tst_SettingSearch)
#include "tst_SettingSearch.moc"
