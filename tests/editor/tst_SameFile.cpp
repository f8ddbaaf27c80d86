/*
 * Checks SameFile against a temporary folder that is built fresh for each row. Both paths of a row
 * are joined to that folder and compared in both orders, so the answer must not depend on which
 * path comes first. The rows cover paths that are identical, paths that differ only in capitals,
 * paths through . and .., a symbolic link, a hard link and a missing file. The expected result
 * follows what the file system holds, not how the paths are spelled.
 */
#include "SameFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

class tst_SameFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldCompareAsTheFileSystemDoes_data();
    void shouldCompareAsTheFileSystemDoes();
};

void tst_SameFile::shouldCompareAsTheFileSystemDoes_data()
{
    // Paths inside a folder that holds zone.set, its symbolic link link.set,
    // its second name hard.set, the file ZONE.set and the folder sub.
    QTest::addColumn<QString>("path1");
    QTest::addColumn<QString>("path2");
    QTest::addColumn<bool>("same");

    QTest::newRow("one path") << u"zone.set"_s << u"zone.set"_s << true;
    QTest::newRow("other capitals") << u"zone.set"_s << u"ZONE.set"_s << false;
    // Two missing names that differ only in capitals still count as different files.
    QTest::newRow("other capitals, both missing") << u"gone.set"_s << u"GONE.set"_s << false;
    QTest::newRow("through . and ..") << u"zone.set"_s << u"sub/.././zone.set"_s << true;
    // A missing file still matches when both paths reduce to the same name once . and .. are
    // resolved.
    QTest::newRow("missing, through . and ..") << u"gone.set"_s << u"sub/../gone.set"_s << true;
    QTest::newRow("symbolic link") << u"link.set"_s << u"zone.set"_s << true;
    QTest::newRow("second name") << u"zone.set"_s << u"hard.set"_s << true;
    QTest::newRow("one missing") << u"zone.set"_s << u"gone.set"_s << false;
}

void tst_SameFile::shouldCompareAsTheFileSystemDoes()
{
    QFETCH(QString, path1);
    QFETCH(QString, path2);
    QFETCH(bool, same);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // Opening each name for writing creates it as an empty file, and the QFile closes it at the
    // end of each pass.
    for (const QString &name : {u"zone.set"_s, u"ZONE.set"_s}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(dir.mkdir(u"sub"_s));
    QVERIFY(QFile::link(dir.filePath(u"zone.set"_s), dir.filePath(u"link.set"_s)));
    // QFile::link above makes a symbolic link, while the POSIX link() gives zone.set its second
    // name, hard.set; link() returns 0 on success.
    QVERIFY(link(QFile::encodeName(dir.filePath(u"zone.set"_s)).constData(),
                 QFile::encodeName(dir.filePath(u"hard.set"_s)).constData()) == 0);

    QCOMPARE(SameFile(dir.filePath(path1), dir.filePath(path2)), same);
    QCOMPARE(SameFile(dir.filePath(path2), dir.filePath(path1)), same);
}

QTEST_GUILESS_MAIN(tst_SameFile)
#include "tst_SameFile.moc"
