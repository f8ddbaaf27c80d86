/*
 * Unit tests for the page-layout functions. They cover page titles, which fields each of the
 * twelve pages lists, the ship number of a catalogue entry, setting captions, lookup of
 * ship-setting numbers by caption, where a label/field pair sits on the grid, and which editing
 * tools apply to a field. Each data-driven test pairs a *_data method, which adds named rows, with
 * a test method that reads one row at a time through QFETCH. Rows that need a changed catalogue
 * carry a CatalogueChange functor, and changedCatalogue applies it to a fresh local copy of
 * TestCatalogue, so no row sees another row's change. The one LayoutTables member is passed to
 * PageFields and ShipSettingNumbers in every test that needs the layout.
 */
#include "PageLayout.h"
#include "TestCatalogue.h"

#include <QtTest>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

using CatalogueChange = std::function<void(MasterCatalogue &)>;
// Registers the std::function type with Qt's meta-type system, which QTest::addColumn and QFETCH
// need before a CatalogueChange can be stored in a data row.
Q_DECLARE_METATYPE(CatalogueChange)

namespace {

// Builds the inclusive list first..last. For example, fieldRange(92, 186) holds 95 numbers, and
// the list is empty when first > last.
QList<int> fieldRange(int first, int last)
{
    QList<int> fields;
    for (int i = first; i <= last; ++i)
        fields.append(i);
    return fields;
}

// Gives a local copy of the test catalogue with the change applied. A default-constructed
// CatalogueChange is empty, so the copy is returned unchanged.
MasterCatalogue changedCatalogue(const CatalogueChange &change)
{
    MasterCatalogue catalogue = TestCatalogue();
    if (change)
        change(catalogue);
    return catalogue;
}

// Captures index and page by value, so the lambda stays usable after the *_data method returns.
// The index is not range-checked.
CatalogueChange setPage(int index, int page)
{
    return [=](MasterCatalogue &catalogue) { catalogue.MasterSettings[index].Page = page; };
}

// Same pattern as setPage, but this one replaces the entry's Type string, which decides the
// alphanumeric-tool cases.
CatalogueChange setType(int index, const QString &type)
{
    return [=](MasterCatalogue &catalogue) { catalogue.MasterSettings[index].Type = type; };
}

} // namespace

class tst_PageLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldTitleEachPage_data();
    void shouldTitleEachPage();
    void shouldListGeneralPagesInShownOrder_data();
    void shouldListGeneralPagesInShownOrder();
    void shouldListShipPagesFromTheLayout_data();
    void shouldListShipPagesFromTheLayout();
    void shouldShowEveryFieldOnExactlyOnePage();
    void shouldGiveShipNumberByPage_data();
    void shouldGiveShipNumberByPage();
    void shouldCaptionGeneralAndShipSettings_data();
    void shouldCaptionGeneralAndShipSettings();
    void shouldFindShipSettingNumberByCaption_data();
    void shouldFindShipSettingNumberByCaption();
    void shouldKeepFirstNumberOfASharedKey();
    void shouldPlacePairsOnTheGrid_data();
    void shouldPlacePairsOnTheGrid();
    void shouldEnableToolsByField_data();
    void shouldEnableToolsByField();

private:
    // Built once with the test object and shared by every test that asks for page contents or
    // ship-setting numbers.
    const LayoutTables layout;
};

void tst_PageLayout::shouldTitleEachPage_data()
{
    QTest::addColumn<int>("pageCode");
    QTest::addColumn<QString>("title");
    // Only codes 1 to 12 have titles. 0, 13 and -1 all expect a null QString rather than a
    // placeholder title.
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("general 1") << 1 << u"General Settings 1"_s;
    QTest::newRow("general 3") << 3 << u"General Settings 3"_s;
    // Ship pages run from code 4 (Warbird) to 11 (Shark), and code 12 is the average ship.
    QTest::newRow("first ship") << 4 << u"Warbird"_s;
    QTest::newRow("Terrier") << 8 << u"Terrier"_s;
    QTest::newRow("Weasel") << 9 << u"Weasel"_s;
    QTest::newRow("last ship") << 11 << u"Shark"_s;
    QTest::newRow("average") << 12 << u"Average Ship"_s;
    QTest::newRow("unknown") << 13 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void tst_PageLayout::shouldTitleEachPage()
{
    QFETCH(int, pageCode);
    QFETCH(QString, title);
    QCOMPARE(PageTitle(pageCode), title);
}

void tst_PageLayout::shouldListGeneralPagesInShownOrder_data()
{
    QTest::addColumn<int>("pageCode");
    QTest::addColumn<QList<int>>("fields");
    // Page 1 lists 1..91 and then the three extra general entries 958..960, which gives 94 fields.
    // Page 2 has 95 fields and page 3 has 99, all in plain ascending order.
    QTest::newRow("general 1") << 1 << fieldRange(1, 91) + QList<int>{958, 959, 960};
    QTest::newRow("general 2") << 2 << fieldRange(92, 186);
    QTest::newRow("general 3") << 3 << fieldRange(187, 285);
    QTest::newRow("none") << 0 << QList<int>();
    QTest::newRow("unknown") << 13 << QList<int>();
}

void tst_PageLayout::shouldListGeneralPagesInShownOrder()
{
    QFETCH(int, pageCode);
    QFETCH(QList<int>, fields);
    QCOMPARE(PageFields(pageCode, layout), fields);
}

void tst_PageLayout::shouldListShipPagesFromTheLayout_data()
{
    QTest::addColumn<int>("pageCode");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("thirteenth");
    QTest::addColumn<int>("last");
    // Ship-setting 1 is the fifth catalogue group, 13 the first, 84 the one at 462.
    QTest::newRow("Warbird") << 4 << 318 << 286 << 462;
    QTest::newRow("Javelin") << 5 << 319 << 287 << 463;
    QTest::newRow("Spider") << 6 << 320 << 288 << 464;
    QTest::newRow("Leviathan") << 7 << 321 << 289 << 465;
    // Terrier (page 8) takes offset 5 in each group of eight ship entries, and Weasel (page 9)
    // takes offset 4. Page order and catalogue order differ for these two ships only.
    QTest::newRow("Terrier") << 8 << 323 << 291 << 467;
    QTest::newRow("Weasel") << 9 << 322 << 290 << 466;
    QTest::newRow("Lancaster") << 10 << 324 << 292 << 468;
    QTest::newRow("Shark") << 11 << 325 << 293 << 469;
    // The average page is in plain order: 961 + 12 = 973 sits at position 13, and 961 + 83 = 1044
    // is last. The ship pages instead visit their 84 groups of eight in layout order.
    QTest::newRow("Average Ship") << 12 << 961 << 973 << 1044;
}

void tst_PageLayout::shouldListShipPagesFromTheLayout()
{
    QFETCH(int, pageCode);
    QFETCH(int, first);
    QFETCH(int, thirteenth);
    QFETCH(int, last);
    const QList<int> fields = PageFields(pageCode, layout);
    // Every ship page, including the average page, has exactly 84 fields, one per ship setting.
    QCOMPARE(fields.size(), 84);
    QCOMPARE(fields.first(), first);
    QCOMPARE(fields.at(12), thirteenth);
    QCOMPARE(fields.last(), last);
}

void tst_PageLayout::shouldShowEveryFieldOnExactlyOnePage()
{
    // Sized 1045 so that index 1044 is valid. Index 0 is unused, and a value of 0 means no page
    // has listed the field yet.
    QList<int> pageOf(1045, 0);
    for (int page = 1; page <= 12; ++page) {
        for (int field : PageFields(page, layout)) {
            // The range check comes before pageOf[field] is used, so a stray number fails the test
            // instead of indexing out of range.
            QVERIFY2(field >= 1 && field <= 1044, qPrintable(QString::number(field)));
            // A second listing of the same field fails the test and names both pages. Together
            // with the final loop, this proves the twelve pages partition 1..1044.
            QVERIFY2(pageOf[field] == 0,
                     qPrintable(
                         u"field %1 on pages %2 and %3"_s.arg(field).arg(pageOf[field]).arg(page)));
            pageOf[field] = page;
        }
    }
    for (int field = 1; field <= 1044; ++field)
        QVERIFY2(pageOf[field] != 0, qPrintable(u"field %1 on no page"_s.arg(field)));
}

void tst_PageLayout::shouldGiveShipNumberByPage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<CatalogueChange>("change");
    QTest::addColumn<int>("shipNumber");
    // A ship number of 0 means the entry belongs to no ship. Entries 286, 290 and 293 give 1, 6
    // and 8, which is the ship page's code minus 3.
    QTest::newRow("general entry") << 1 << CatalogueChange() << 0;
    QTest::newRow("last general page") << 285 << CatalogueChange() << 0;
    QTest::newRow("Warbird entry") << 286 << CatalogueChange() << 1;
    QTest::newRow("Weasel entry") << 290 << CatalogueChange() << 6;
    QTest::newRow("Shark entry") << 293 << CatalogueChange() << 8;
    QTest::newRow("extra general entry") << 958 << CatalogueChange() << 0;
    // Entry 5 is general by position, but with Page set to 11 it reports Shark's 8. The entry's
    // Page field decides, not its index.
    QTest::newRow("Page decides, not section") << 5 << setPage(5, 11) << 8;
    // Pages 3 and 12 are outside the ship pages 4..11, so they give 0. So does the lowest qint32
    // value.
    QTest::newRow("Page 3") << 286 << setPage(286, 3) << 0;
    QTest::newRow("Page 12") << 286 << setPage(286, 12) << 0;
    QTest::newRow("Page at its lowest")
        << 286 << setPage(286, std::numeric_limits<qint32>::min()) << 0;
    // Indexes 0 and 961..1044 give 0 with the unchanged catalogue, so average-ship entries carry
    // no ship number.
    QTest::newRow("index 0") << 0 << CatalogueChange() << 0;
    QTest::newRow("index 961") << 961 << CatalogueChange() << 0;
    QTest::newRow("index 1044") << 1044 << CatalogueChange() << 0;
}

void tst_PageLayout::shouldGiveShipNumberByPage()
{
    QFETCH(int, index);
    QFETCH(CatalogueChange, change);
    QFETCH(int, shipNumber);
    // The row's change is applied to a fresh copy first, so each row starts from the unmodified
    // test catalogue.
    QCOMPARE(GetShipNumber(index, changedCatalogue(change)), shipNumber);
}

void tst_PageLayout::shouldCaptionGeneralAndShipSettings_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<CatalogueChange>("change");
    QTest::addColumn<QString>("caption");
    // The expected caption form follows the entry's Page. Entry 286 normally gets its bare key,
    // but with Page set to 3 it gets the "Warbird:" prefix that general-page entries carry.
    QTest::newRow("general") << 1 << CatalogueChange() << u"Notes:SettingName"_s;
    QTest::newRow("extra general") << 960 << CatalogueChange() << u"+Maker:Maker"_s;
    QTest::newRow("ship") << 286 << CatalogueChange() << u"InitialRotation"_s;
    QTest::newRow("Page 3 of a ship entry")
        << 286 << setPage(286, 3) << u"Warbird:InitialRotation"_s;
}

void tst_PageLayout::shouldCaptionGeneralAndShipSettings()
{
    QFETCH(int, index);
    QFETCH(CatalogueChange, change);
    QFETCH(QString, caption);
    // The entry reference points into the temporary returned by changedCatalogue. The temporary
    // lives until the end of this full expression, so SettingCaption can still use it.
    QCOMPARE(SettingCaption(changedCatalogue(change).MasterSettings[index]), caption);
}

void tst_PageLayout::shouldFindShipSettingNumberByCaption_data()
{
    const MasterCatalogue &catalogue = TestCatalogue();
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("number");
    // Ship-setting numbers run 1..84, and 0 means no match. Matching is case-sensitive: the
    // lower-cased Warbird key gives 0. General captions, unknown text and an empty string also
    // give 0.
    QTest::newRow("Warbird key") << catalogue.MasterSettings[318].Key << 1;
    QTest::newRow("Shark field's caption") << SettingCaption(catalogue.MasterSettings[293]) << 13;
    QTest::newRow("average field's caption") << catalogue.MasterSettings[462].Key << 84;
    QTest::newRow("other letter case") << catalogue.MasterSettings[318].Key.toLower() << 0;
    QTest::newRow("general caption") << SettingCaption(catalogue.MasterSettings[1]) << 0;
    QTest::newRow("unknown") << u"NoSuchSetting"_s << 0;
    QTest::newRow("empty") << QString() << 0;
}

void tst_PageLayout::shouldFindShipSettingNumberByCaption()
{
    QFETCH(QString, caption);
    QFETCH(int, number);
    // Built from the unchanged catalogue for each row, so the lookup always sees the stock keys.
    const ShipSettingNumbers numbers(TestCatalogue(), layout);
    QCOMPARE(numbers.of(caption), number);
}

void tst_PageLayout::shouldKeepFirstNumberOfASharedKey()
{
    // Ship-setting 2 has its Warbird entry at 358, ship-setting 5 at 350.
    MasterCatalogue catalogue = TestCatalogue();
    // After this copy, settings 2 and 5 share one key. The lookup must still give 2, the number of
    // setting 2, and not 5.
    catalogue.MasterSettings[350].Key = catalogue.MasterSettings[358].Key;
    const ShipSettingNumbers numbers(catalogue, layout);
    QCOMPARE(numbers.of(catalogue.MasterSettings[358].Key), 2);
}

void tst_PageLayout::shouldPlacePairsOnTheGrid_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("labelWidth");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<QPoint>("label");
    QTest::addColumn<QPoint>("field");
    // Label x = (column - 1) * (labelWidth + fieldWidth + 3) and label y = 83 + (row - 1) * 20.
    // The field starts 3 px past the label width and sits 3 px higher. For row 28, column 2: label
    // (256, 623) and field (256 + 196 + 3, 620) = (455, 620).
    QTest::newRow("row 1, column 1") << 1 << 1 << 196 << 57 << QPoint(0, 83) << QPoint(199, 80);
    QTest::newRow("row 1, column 4: field ends at x 1023")
        << 1 << 4 << 196 << 57 << QPoint(768, 83) << QPoint(967, 80);
    QTest::newRow("row 28, column 2")
        << 28 << 2 << 196 << 57 << QPoint(256, 623) << QPoint(455, 620);
    // With widths 100 and 50 the column pitch is 153, so column 3 starts at 306. The field's x is
    // 306 + 100 + 3 = 409.
    QTest::newRow("other widths") << 3 << 3 << 100 << 50 << QPoint(306, 123) << QPoint(409, 120);
    // A damaged catalogue's place is held far off the page instead of overflowing.
    const int far = 1 << 20;
    // Both points are expected at (far, -far), where far = 1 << 20, whatever the widths.
    QTest::newRow("row and column at the ends of their range")
        << std::numeric_limits<int>::min() << std::numeric_limits<int>::max() << 196 << 57
        << QPoint(far, -far) << QPoint(far, -far);
}

void tst_PageLayout::shouldPlacePairsOnTheGrid()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, labelWidth);
    QFETCH(int, fieldWidth);
    QFETCH(QPoint, label);
    QFETCH(QPoint, field);
    const GridPlace place = GridPlacement(row, column, labelWidth, fieldWidth);
    QCOMPARE(place.label, label);
    QCOMPARE(place.field, field);
}

void tst_PageLayout::shouldEnableToolsByField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<CatalogueChange>("change");
    QTest::addColumn<bool>("allShips");
    QTest::addColumn<bool>("alphanumeric");
    // The all-ships tool applies to 286..957 and 961..1044, but not to 285 or to the extra general
    // entries 958..960.
    QTest::newRow("285 last general") << 285 << CatalogueChange() << false << false;
    QTest::newRow("286 first ship") << 286 << CatalogueChange() << true << false;
    QTest::newRow("957 last ship") << 957 << CatalogueChange() << true << false;
    QTest::newRow("958 extra general") << 958 << CatalogueChange() << false << false;
    // Alphanumeric applies only when Type is exactly "A". Lower-case "a" and the longer "AN" do
    // not count, a ship entry with Type "A" does, and field 0 does not even with Type "A".
    QTest::newRow("960 text setting") << 960 << CatalogueChange() << false << true;
    QTest::newRow("961 first average") << 961 << CatalogueChange() << true << false;
    QTest::newRow("1044 last average") << 1044 << CatalogueChange() << true << false;
    QTest::newRow("1 text setting") << 1 << CatalogueChange() << false << true;
    QTest::newRow("lower-case type") << 1 << setType(1, u"a"_s) << false << false;
    QTest::newRow("longer type") << 1 << setType(1, u"AN"_s) << false << false;
    QTest::newRow("text ship setting") << 286 << setType(286, u"A"_s) << true << true;
    QTest::newRow("0") << 0 << setType(0, u"A"_s) << false << false;
}

void tst_PageLayout::shouldEnableToolsByField()
{
    QFETCH(int, field);
    QFETCH(CatalogueChange, change);
    QFETCH(bool, allShips);
    QFETCH(bool, alphanumeric);
    QCOMPARE(AllShipsToolApplies(field), allShips);
    // AllShipsToolApplies needs only the field number, while the alphanumeric check reads the
    // changed catalogue's entry.
    QCOMPARE(AlphanumericToolApplies(field, changedCatalogue(change)), alphanumeric);
}

QTEST_GUILESS_MAIN(tst_PageLayout)
#include "tst_PageLayout.moc"
