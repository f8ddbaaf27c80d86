/*
 * Tests for PageMembers, which assigns every catalogue field to one page and lists each page's
 * fields in keyboard order taken from the catalogue's TabOrder. The expected membership comes from
 * PageFields with the same LayoutTables, so the two must agree field for field. The ordering rows
 * rewrite TabOrder through a TabOrderChange functor before PageMembers is built. They check four
 * rules: named settings come first, in TabOrder order; a setting named twice keeps its first
 * position; unnamed ones follow; and numbers that are not settings are skipped.
 */
#include "PageLayout.h"
#include "PageMembers.h"
#include "TestCatalogue.h"

#include <QtTest>

#include <functional>

using TabOrderChange = std::function<void(std::vector<qint32> &)>;
// Registers the functor type so QTest can hold it in a data column.
Q_DECLARE_METATYPE(TabOrderChange)

class tst_PageMembers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldPutEveryFieldOnThePageThatShowsIt();
    void shouldFindNoPageOutsideTheFields_data();
    void shouldFindNoPageOutsideTheFields();
    void shouldOrderAPageByTheKeyboardOrder_data();
    void shouldOrderAPageByTheKeyboardOrder();

private:
    const LayoutTables layout;
};

void tst_PageMembers::shouldPutEveryFieldOnThePageThatShowsIt()
{
    const PageMembers members(TestCatalogue(), layout);
    QList<int> listed;
    // The loop also includes None and the code one past AverageShip. If either of those listed any
    // field, the total would exceed FieldCount.
    for (int code = PageCode::None; code <= PageCode::AverageShip + 1; ++code)
        listed += members.inKeyboardOrder(code);
    QCOMPARE(listed.size(), FieldCount);
    for (int code = PageCode::General1; code <= PageCode::AverageShip; ++code) {
        for (int field : PageFields(code, layout)) {
            QCOMPARE(members.pageOf(field), code);
            QVERIFY(members.inKeyboardOrder(code).contains(field));
        }
    }
}

void tst_PageMembers::shouldFindNoPageOutsideTheFields_data()
{
    QTest::addColumn<int>("field");
    QTest::newRow("0") << 0;
    // FieldCount + 1 is one past the last field, the upper counterpart of 0.
    QTest::newRow("1045") << FieldCount + 1;
    QTest::newRow("-1") << -1;
}

void tst_PageMembers::shouldFindNoPageOutsideTheFields()
{
    QFETCH(int, field);
    QCOMPARE(PageMembers(TestCatalogue(), layout).pageOf(field), PageCode::None);
}

void tst_PageMembers::shouldOrderAPageByTheKeyboardOrder_data()
{
    QTest::addColumn<TabOrderChange>("change");
    QTest::addColumn<int>("pageCode");
    QTest::addColumn<QList<int>>("firstFields");
    QTest::addColumn<int>("lastField");
    // Fills positions 1..SettingCount with descending setting numbers, so position 1 names the
    // last setting and page 2 comes out 186, 185, ..., 92. Position 0 is left as it was.
    const auto reversed = [](std::vector<qint32> &order) {
        for (int n = 1; n <= SettingCount; ++n)
            order[n] = SettingCount + 1 - n;
    };
    QTest::newRow("reversed") << TabOrderChange(reversed) << 2 << QList<int>{186, 185, 184} << 92;
    QTest::newRow("named twice: where first named")
        << TabOrderChange([=](std::vector<qint32> &order) {
               reversed(order);
               order[1] = 100; // and again at its own place
           })
        << 2 << QList<int>{100, 186, 185} << 92;
    QTest::newRow("not named: after the named ones")
        << TabOrderChange([=](std::vector<qint32> &order) {
               reversed(order);
               order[SettingCount + 1 - 186] = 0;
               order[SettingCount + 1 - 185] = 961; // not a setting: skipped
           })
        << 2 << QList<int>{184, 183, 182} << 186;
    // Under the same reversal the average page still runs 961, 962, ... 1044. TabOrder does not
    // reorder it.
    QTest::newRow("average page by number")
        << TabOrderChange(reversed) << 12 << QList<int>{961, 962, 963} << 1044;
}

void tst_PageMembers::shouldOrderAPageByTheKeyboardOrder()
{
    QFETCH(TabOrderChange, change);
    QFETCH(int, pageCode);
    QFETCH(QList<int>, firstFields);
    QFETCH(int, lastField);

    MasterCatalogue catalogue = TestCatalogue();
    // TabOrder is changed before PageMembers is constructed, because the keyboard order is read at
    // construction.
    change(catalogue.TabOrder);
    const QList<int> fields = PageMembers(catalogue, layout).inKeyboardOrder(pageCode);
    QCOMPARE(fields.first(firstFields.size()), firstFields);
    QCOMPARE(fields.last(), lastField);

    // Every field of the page, once.
    QList<int> sorted = fields;
    QList<int> shown = PageFields(pageCode, layout);
    // Sorting both lists turns the comparison into a check for the same set of fields, each
    // present once.
    std::sort(sorted.begin(), sorted.end());
    std::sort(shown.begin(), shown.end());
    QCOMPARE(sorted, shown);
}

QTEST_GUILESS_MAIN(tst_PageMembers)
#include "tst_PageMembers.moc"
