/*
 * Checks SplitFileList and JoinFileList, which convert between a list of full paths and one
 * NUL-separated string. In that string the first part is a folder and the later parts are names
 * relative to it; a single path with no NUL stands for itself. The split cases check that names
 * keep the order given and that a folder already ending in a separator gets no second one. Each
 * join case also splits its result back, so each row shows the two functions undo each other.
 */
#include "SplitFileList.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_SplitFileList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldListChosenPathsInDialogOrder_data();
    void shouldListChosenPathsInDialogOrder();
    void shouldJoinChosenPathsSoThatTheySplitBack_data();
    void shouldJoinChosenPathsSoThatTheySplitBack();
};

namespace {
// Builds the dialog-style string by joining the parts with NUL characters, e.g. {"/zones",
// "a.set"} becomes "/zones\0a.set".
QString nulSeparated(const QStringList &parts)
{
    return parts.join(QChar(u'\0'));
}
} // namespace

void tst_SplitFileList::shouldListChosenPathsInDialogOrder_data()
{
    QTest::addColumn<QString>("strNames");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("single path") << u"/zones/league.set"_s << QStringList{u"/zones/league.set"_s};
    // The names come back in the order given (c, a, b): the split does not sort them.
    QTest::newRow("folder and three names, unsorted")
        << nulSeparated({u"/zones"_s, u"c.set"_s, u"a.set"_s, u"b.set"_s})
        << QStringList{u"/zones/c.set"_s, u"/zones/a.set"_s, u"/zones/b.set"_s};
    QTest::newRow("root folder already ends in separator")
        << nulSeparated({u"/"_s, u"a.set"_s, u"b.set"_s}) << QStringList{u"/a.set"_s, u"/b.set"_s};
}

void tst_SplitFileList::shouldListChosenPathsInDialogOrder()
{
    QFETCH(QString, strNames);
    QFETCH(QStringList, expected);

    QCOMPARE(SplitFileList(strNames), expected);
}

void tst_SplitFileList::shouldJoinChosenPathsSoThatTheySplitBack_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("strNames");

    QTest::newRow("single path") << QStringList{u"/zones/league.set"_s} << u"/zones/league.set"_s;
    QTest::newRow("one folder") << QStringList{u"/zones/b.set"_s, u"/zones/a.set"_s}
                                << nulSeparated({u"/zones"_s, u"b.set"_s, u"a.set"_s});
    // The shared folder is /zones, so a file below it keeps its subfolder in its name, as in
    // sub/inner.set.
    QTest::newRow("a folder and one below it")
        << QStringList{u"/zones/sub/inner.set"_s, u"/zones/jackpot.set"_s}
        << nulSeparated({u"/zones"_s, u"sub/inner.set"_s, u"jackpot.set"_s});
    QTest::newRow("two folders side by side")
        << QStringList{u"/zones/a/x.set"_s, u"/zones/b/y.set"_s}
        << nulSeparated({u"/zones"_s, u"a/x.set"_s, u"b/y.set"_s});
    // The shared folder is found by whole path components: /zones and /zone share the text
    // "/zone", but the only folder they share is the root.
    QTest::newRow("nothing in common but the root")
        << QStringList{u"/zones/x.set"_s, u"/zone/y.set"_s}
        << nulSeparated({u"/"_s, u"zones/x.set"_s, u"zone/y.set"_s});
}

void tst_SplitFileList::shouldJoinChosenPathsSoThatTheySplitBack()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, strNames);

    // Joining and then splitting the result must give back the original list in its original
    // order.
    QCOMPARE(JoinFileList(paths), strNames);
    QCOMPARE(SplitFileList(strNames), paths);
}

QTEST_GUILESS_MAIN(tst_SplitFileList)
#include "tst_SplitFileList.moc"
