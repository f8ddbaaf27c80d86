#include "SplitFileList.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_SplitFileList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldListChosenPathsInDialogOrder_data();
    void shouldListChosenPathsInDialogOrder();
};

void tst_SplitFileList::shouldListChosenPathsInDialogOrder_data()
{
    const auto nulSeparated = [](const QStringList &parts) { return parts.join(QChar(u'\0')); };
    QTest::addColumn<QString>("strNames");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("single path") << u"/zones/league.set"_s << QStringList{u"/zones/league.set"_s};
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

QTEST_GUILESS_MAIN(tst_SplitFileList)
#include "tst_SplitFileList.moc"
