/*
 * Tests for RecentFileList, a most-recent-first list of up to Capacity (eight) paths that is
 * loaded from and saved to a list file of CRLF-ended lines. add puts a path on top. Another
 * spelling of a listed path, such as one with "./" or "sub/..", replaces it, but a difference in
 * letter case makes a different file. Empty paths and paths containing a line feed are ignored.
 * load keeps only lines that name existing, visible, regular files, stops at capacity and leaves
 * the file untouched. save writes UTF-8, and reading falls back to Latin-1. A missing, unreadable
 * or unwritable list file leaves the in-memory list working.
 */
#include "RecentFileList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened reads as an empty array, so comparing against expected bytes also
// catches a missing file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// True only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Builds the bytes save is expected to write: each path as Latin-1 followed by CRLF. This suits
// only paths whose characters lie within Latin-1.
QByteArray crLfLines(const QStringList &paths)
{
    QByteArray bytes;
    for (const QString &path : paths)
        bytes += path.toLatin1() + "\r\n";
    return bytes;
}

// Capacity distinct paths, /z/A0.set upward, which fill the list exactly.
QStringList eightEntries()
{
    QStringList entries;
    for (int i = 0; i < RecentFileList::Capacity; ++i)
        entries.append(u"/z/A%1.set"_s.arg(i));
    return entries;
}

} // namespace

class tst_RecentFileList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldCreateListFileOnFirstAddition();
    void shouldPutAddedPathOnTop_data();
    void shouldPutAddedPathOnTop();
    void shouldTakeOnlyLinesNamingVisibleFiles_data();
    void shouldTakeOnlyLinesNamingVisibleFiles();
    void shouldStayEmptyWhenListFileCannotBeRead_data();
    void shouldStayEmptyWhenListFileCannotBeRead();
    void shouldKeepWorkingWhenListFileCannotBeWritten();
    void shouldRoundTripPathsOfAnyScript();
    void shouldReadALatin1ListLine();
    void shouldCaptionItemWithShortenedPath_data();
    void shouldCaptionItemWithShortenedPath();
};

void tst_RecentFileList::shouldCreateListFileOnFirstAddition()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString listPath = dir.filePath(u"recent.dat"_s);
    RecentFileList list;

    // Loading from a path where no file exists yields an empty list and does not create the file.
    list.load(listPath);
    QVERIFY(list.entries().isEmpty());

    list.add(u"/zones/League.set"_s);
    QVERIFY(list.save(listPath));
    QCOMPARE(fileBytes(listPath), "/zones/League.set\r\n"_ba);
}

void tst_RecentFileList::shouldPutAddedPathOnTop_data()
{
    QTest::addColumn<QStringList>("initial");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("expected");

    const QStringList eight = eightEntries();
    const QString fresh = u"/z/new.set"_s;

    QTest::newRow("into empty list") << QStringList() << fresh << QStringList{fresh};
    QTest::newRow("new path onto partial list")
        << eight.first(3) << fresh << QStringList{fresh} + eight.first(3);
    // "/z/./A3.set" names the same file as A3, so the old entry is removed and the new spelling
    // goes on top. The other seven entries keep their order.
    QTest::newRow("position 3 spelled another way")
        << eight << u"/z/./A3.set"_s
        << QStringList{u"/z/./A3.set"_s} + eight.first(3) + eight.sliced(4);
    QTest::newRow("position 0 spelled another way")
        << eight << u"/z/sub/../A0.set"_s << QStringList{u"/z/sub/../A0.set"_s} + eight.sliced(1);
    // Differences in letter case are not merged, so all eight old entries stay and the list
    // overflows, dropping A7.
    QTest::newRow("position 3 in other capitals is another file")
        << eight << u"/Z/a3.SET"_s << QStringList{u"/Z/a3.SET"_s} + eight.first(7);
    // Re-adding the last entry moves it to the top, and since no entry was added, no other entry
    // is dropped.
    QTest::newRow("position 7 again drops nothing")
        << eight << eight.at(7) << QStringList{eight.at(7)} + eight.first(7);
    QTest::newRow("ninth different path drops position 7")
        << eight << fresh << QStringList{fresh} + eight.first(7);
    // Case differences in Latin-1 letters also count as different files, so both spellings stay
    // listed.
    QTest::newRow("Latin-1 capitals")
        << QStringList{u"/z/Été.set"_s, eight.at(0)} << u"/z/éTÉ.set"_s
        << QStringList{u"/z/éTÉ.set"_s, u"/z/Été.set"_s, eight.at(0)};
    QTest::newRow("empty path ignored") << eight << QString() << eight;
    QTest::newRow("path with a line feed ignored") << eight << u"/z/new\nline.set"_s << eight;
}

void tst_RecentFileList::shouldPutAddedPathOnTop()
{
    QFETCH(QStringList, initial);
    QFETCH(QString, added);
    QFETCH(QStringList, expected);

    RecentFileList list;
    // Added in reverse because each add goes on top. This leaves the entries in the order of
    // initial, which the next comparison checks.
    for (auto path = initial.crbegin(); path != initial.crend(); ++path)
        list.add(*path);
    QCOMPARE(list.entries(), initial);

    list.add(added);
    QCOMPARE(list.entries(), expected);
}

void tst_RecentFileList::shouldTakeOnlyLinesNamingVisibleFiles_data()
{
    // Names in the fixture folder: f01.set to f12.set, ".hidden.set" and the folder "folder"
    // exist, "gone.set" was deleted; an empty name is an empty line.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<bool>("lastLineEnded");
    QTest::addColumn<QStringList>("expected");

    QStringList files;
    for (int i = 1; i <= 10; ++i)
        files.append(u"f%1.set"_s.arg(i, 2, 10, QChar(u'0')));
    const QString f01 = files.at(0);
    const QString f02 = files.at(1);

    // Ten valid lines give only the first eight, because load stops at Capacity.
    QTest::newRow("ten existing files") << files << "\r\n"_ba << true << files.first(8);
    QTest::newRow("deleted file") << QStringList{f01, u"gone.set"_s, f02} << "\r\n"_ba << true
                                  << QStringList{f01, f02};
    QTest::newRow("folder") << QStringList{f01, u"folder"_s, f02} << "\r\n"_ba << true
                            << QStringList{f01, f02};
    QTest::newRow("hidden file") << QStringList{f01, u".hidden.set"_s, f02} << "\r\n"_ba << true
                                 << QStringList{f01, f02};
    QTest::newRow("empty line") << QStringList{f01, QString(), f02} << "\r\n"_ba << true
                                << QStringList{f01, f02};
    // The deleted, empty and hidden lines take no slot, so f08 still makes the eighth entry after
    // f01..f07.
    QTest::newRow("skipped lines leave room for later ones")
        << QStringList{u"gone.set"_s} + files.first(7) + QStringList{QString(), u".hidden.set"_s} +
               files.sliced(7)
        << "\r\n"_ba << true << files.first(8);
    // The last line is still taken when no line end follows it, and LF-only line ends are accepted
    // as well.
    QTest::newRow("last line without line end")
        << QStringList{f01, f02} << "\r\n"_ba << false << QStringList{f01, f02};
    QTest::newRow("LF line ends") << QStringList{f01, f02} << "\n"_ba << true
                                  << QStringList{f01, f02};
}

void tst_RecentFileList::shouldTakeOnlyLinesNamingVisibleFiles()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, lastLineEnded);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // f11 and f12 exist but are never listed. f12 is what gets added after loading.
    for (int i = 1; i <= 12; ++i)
        QVERIFY(writeFile(dir.filePath(u"f%1.set"_s.arg(i, 2, 10, QChar(u'0'))), "x"));
    QVERIFY(writeFile(dir.filePath(u".hidden.set"_s), "x"));
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    // Created and then removed so that gone.set surely names no file.
    QVERIFY(writeFile(dir.filePath(u"gone.set"_s), "x"));
    QVERIFY(QFile::remove(dir.filePath(u"gone.set"_s)));
    // Maps fixture names to full paths, but keeps an empty name empty so that it produces an empty
    // line.
    const auto inFixture = [&](const QStringList &names) {
        QStringList paths;
        for (const QString &name : names)
            paths.append(name.isEmpty() ? QString() : dir.filePath(name));
        return paths;
    };

    QByteArray content = inFixture(lines).join(QString::fromLatin1(lineEnd)).toLatin1();
    if (lastLineEnded)
        content += lineEnd;
    const QString listPath = dir.filePath(u"recent.dat"_s);
    QVERIFY(writeFile(listPath, content));

    RecentFileList list;
    list.load(listPath);
    QCOMPARE(list.entries(), inFixture(expected));
    // Loading leaves the file byte for byte as written, even when it dropped lines.
    QCOMPARE(fileBytes(listPath), content);

    const QString added = dir.filePath(u"f12.set"_s);
    list.add(added);
    QVERIFY(list.save(listPath));
    const QStringList afterAdding = QStringList{added} + inFixture(expected);
    // Saving writes f12 first, then the loaded entries, cut to Capacity and always ended with
    // CRLF. For the ten-file row, that is f12 followed by f01..f07.
    QCOMPARE(fileBytes(listPath),
             crLfLines(afterAdding.first(qMin(afterAdding.size(), RecentFileList::Capacity))));
}

void tst_RecentFileList::shouldStayEmptyWhenListFileCannotBeRead_data()
{
    QTest::addColumn<bool>("folderInItsPlace");

    QTest::newRow("missing") << false;
    QTest::newRow("folder in its place") << true;
}

void tst_RecentFileList::shouldStayEmptyWhenListFileCannotBeRead()
{
    QFETCH(bool, folderInItsPlace);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (folderInItsPlace)
        QVERIFY(QDir(dir.path()).mkdir(u"recent.dat"_s));

    RecentFileList list;
    list.load(dir.filePath(u"recent.dat"_s));
    QVERIFY(list.entries().isEmpty());
}

void tst_RecentFileList::shouldKeepWorkingWhenListFileCannotBeWritten()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // No user, not even root, can create a file below a regular file.
    QVERIFY(writeFile(dir.filePath(u"plain"_s), "x"));
    const QString unwritable = dir.filePath(u"plain/recent.dat"_s);
    const QString first = u"/zones/first.set"_s;
    const QString second = u"/zones/second.set"_s;
    RecentFileList list;

    list.add(first);
    // The failed save returns false but leaves the list usable. The next add and a save to a
    // writable path still keep both entries.
    QVERIFY(!list.save(unwritable));
    list.add(second);
    QCOMPARE(list.entries(), (QStringList{second, first}));

    const QString listPath = dir.filePath(u"recent.dat"_s);
    QVERIFY(list.save(listPath));
    QCOMPARE(fileBytes(listPath), crLfLines({second, first}));
}

void tst_RecentFileList::shouldRoundTripPathsOfAnyScript()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(u"\u0417\u043e\u043d\u0430"_s));
    const QString cyrillic = dir.filePath(u"\u0417\u043e\u043d\u0430/zone.set"_s);
    const QString accented = dir.filePath(u"Zon\u00e9 \u00c4rena.set"_s);
    // The saved line ends "\r\r\n". Loading strips only the final CR and LF, so the name keeps
    // both of its own carriage returns.
    const QString carriageReturn = dir.filePath(u"cr\r.set\r"_s); // only a line feed ends a line
    QVERIFY(writeFile(cyrillic, "x"));
    QVERIFY(writeFile(accented, "x"));
    QVERIFY(writeFile(carriageReturn, "x"));
    const QString listPath = dir.filePath(u"recent.dat"_s);

    RecentFileList saved;
    saved.add(carriageReturn);
    saved.add(cyrillic);
    saved.add(accented);
    QVERIFY(saved.save(listPath));
    // Lines are written as UTF-8, newest first.
    QCOMPARE(fileBytes(listPath),
             (accented + u"\r\n"_s + cyrillic + u"\r\n"_s + carriageReturn + u"\r\n"_s).toUtf8());

    RecentFileList loaded;
    loaded.load(listPath);
    QCOMPARE(loaded.entries(), (QStringList{accented, cyrillic, carriageReturn}));
}

void tst_RecentFileList::shouldReadALatin1ListLine()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Zon\u00e9 \u00c4rena.set"_s);
    QVERIFY(writeFile(path, "x"));
    const QString listPath = dir.filePath(u"recent.dat"_s);
    // The Latin-1 bytes for é and Ä are not valid UTF-8 here, yet the loaded entry equals the
    // original path.
    QVERIFY(writeFile(listPath, path.toLatin1() + "\r\n"));

    RecentFileList loaded;
    loaded.load(listPath);
    QCOMPARE(loaded.entries(), QStringList{path});
}

void tst_RecentFileList::shouldCaptionItemWithShortenedPath_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");

    // The caption is "&" plus position + 1, a space and the path. An ampersand inside the path is
    // left single.
    QTest::newRow("first item") << 0 << u"/zones/a.set"_s << u"&1 /zones/a.set"_s;
    QTest::newRow("last item") << 7 << u"/zones/h.set"_s << u"&8 /zones/h.set"_s;
    QTest::newRow("ampersand not doubled") << 1 << u"/zones/R&D.set"_s << u"&2 /zones/R&D.set"_s;
    QTest::newRow("53 characters whole")
        << 0 << u"/home/operator/zones/trenchwars/settings/league-a.set"_s
        << u"&1 /home/operator/zones/trenchwars/settings/league-a.set"_s;
    // 54 characters exceed the limit, so the path keeps its first 25 and last 25 characters around
    // "...", giving 53 characters. A 53-character path is kept whole.
    QTest::newRow("54 characters shortened")
        << 2 << u"/home/operator/zones/trenchwars/settings/league-ab.set"_s
        << u"&3 /home/operator/zones/tren...rs/settings/league-ab.set"_s;
}

void tst_RecentFileList::shouldCaptionItemWithShortenedPath()
{
    QFETCH(int, position);
    QFETCH(QString, path);
    QFETCH(QString, caption);

    QCOMPARE(RecentFileList::MenuCaption(position, path), caption);
}

QTEST_GUILESS_MAIN(tst_RecentFileList)
#include "tst_RecentFileList.moc"
