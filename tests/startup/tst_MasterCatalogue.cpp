/*
 * Tests the master catalogue: ParseCatalogueTable reads the tab-separated source table,
 * MasterFileBytes renders it as the binary mset.dat, and LoadMasterCatalogue reads that file back.
 * The real table must round-trip byte for byte and entry for entry. Damaged files must be refused
 * with the matching message and leave the catalogue empty. Record fields must load with the
 * trimming and remark cutting shown below. A table that breaks a layout rule must be refused with
 * an error naming its row. A single temporary folder serves the whole run, and each case writes
 * under its own name.
 */
#include "CatalogueTable.h"
#include "MasterCatalogueLoader.h"
#include "MasterFileRecord.h"
#include "TestCatalogue.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_MasterCatalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldRoundTripTheRealTable();
    void shouldRefuseABrokenFile_data();
    void shouldRefuseABrokenFile();
    void shouldTrimSpacesOnlyAndCutTheRemark();
    void shouldRefuseATableThatBreaksARule_data();
    void shouldRefuseATableThatBreaksARule();

private:
    static QByteArray sourceTable();
    static QByteArray realFileBytes();
    QTemporaryDir folder;
};

QByteArray tst_MasterCatalogue::sourceTable()
{
    // A missing source file aborts the whole run through qFatal, since no case can proceed without
    // it.
    QFile file(QString::fromUtf8(TAVRIN_CATALOGUE_TSV));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the catalogue table");
    return file.readAll();
}

QByteArray tst_MasterCatalogue::realFileBytes()
{
    QFile file(QString::fromUtf8(TAVRIN_MSET_DAT));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the generated catalogue");
    return file.readAll();
}

void tst_MasterCatalogue::shouldRoundTripTheRealTable()
{
    const CatalogueTable table = ParseCatalogueTable(sourceTable());
    QVERIFY2(table.ok(), qPrintable(table.error));

    const QByteArray bytes = realFileBytes();
    // The file has a fixed size; the loader refuses a file one byte shorter or longer.
    QCOMPARE(bytes.size(), 358080);
    // The shipped file must equal a fresh rendering of the parsed table, so the two cannot drift
    // apart.
    QCOMPARE(bytes, MasterFileBytes(table.catalogue));

    const MasterCatalogue &loaded = TestCatalogue();
    // Entries are numbered 1 to SettingCount; index 0 is not compared.
    for (int i = 1; i <= SettingCount; ++i)
        QVERIFY2(loaded.MasterSettings[i] == table.catalogue.MasterSettings[i],
                 qPrintable(u"entry %1"_s.arg(i)));
    QCOMPARE(loaded.TabOrder, table.catalogue.TabOrder);

    // Entry 147 checks one text setting field by field, including a default with punctuation and
    // spaces.
    const MasterSetting &sheep = loaded.MasterSettings[147];
    QCOMPARE(sheep.Section, u"Misc"_s);
    QCOMPARE(sheep.Key, u"SheepMessage"_s);
    QCOMPARE(sheep.Default, u"Sheep successfully cloned -- hello Dolly"_s);
    QCOMPARE(sheep.Type, u"A"_s);
    QCOMPARE(loaded.MasterSettings[958].Page, 1);
}

void tst_MasterCatalogue::shouldRefuseABrokenFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: nothing is written
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QString>("expectedStart");
    QTest::addColumn<bool>("withDescription");

    const QString corrupt = u"Master file is corrupt: "_s;
    const QString reading = u"Error reading from master file: "_s;
    const QByteArray real = realFileBytes();
    // A copy of the real file with a 32-bit little-endian -1 written over a remark length. The
    // size is unchanged, so this file fails while being read rather than being called corrupt.
    QByteArray negativeRemark = real;
    qToLittleEndian<qint32>(-1, negativeRemark.data() + 369 * 4 + 344);

    // Missing, empty, short and long files all report "corrupt" with no system description. A
    // directory fails at opening and the negative length fails at reading, and both of these add
    // the system's error text.
    QTest::newRow("missing") << u"missing"_s << QByteArray() << false << corrupt << false;
    QTest::newRow("empty") << u"empty"_s << QByteArray("") << false << corrupt << false;
    QTest::newRow("one byte short") << u"short"_s << real.chopped(1) << false << corrupt << false;
    QTest::newRow("one byte long") << u"long"_s << real + 'x' << false << corrupt << false;
    QTest::newRow("a directory") << u"folder"_s << QByteArray() << true
                                 << u"Error opening master file: "_s << true;
    QTest::newRow("negative remark length")
        << u"negative"_s << negativeRemark << false << reading << true;
}

void tst_MasterCatalogue::shouldRefuseABrokenFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, directory);
    QFETCH(QString, expectedStart);
    QFETCH(bool, withDescription);

    const QString path = folder.filePath(name);
    if (directory)
        QVERIFY(QDir(folder.path()).mkdir(name));
    // Null content writes nothing, so "missing" stays absent and "a directory" stays a directory.
    // QByteArray("") is empty but not null, so it still writes an empty file.
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    MasterCatalogue catalogue;
    const MasterCatalogueLoad load = LoadMasterCatalogue(path, catalogue);
    QVERIFY(!load.ok());
    // A failed load must leave the first entry's key empty, so no partly read data is kept.
    QVERIFY(catalogue.MasterSettings[1].Key.isEmpty()); // nothing is half loaded

    const QString advice = u"\r\n\r\nYou must reinstall the application"_s;
    const QString message = load.message(path);
    if (withDescription) {
        QVERIFY(!load.errorDescription.isEmpty());
        // The message is the start, then the path, then the description on its own line, then the
        // reinstall advice.
        QCOMPARE(message, expectedStart + path + u"\r\n"_s + load.errorDescription + advice);
    } else {
        QCOMPARE(message, expectedStart + path + advice);
    }
}

void tst_MasterCatalogue::shouldTrimSpacesOnlyAndCutTheRemark()
{
    QByteArray bytes = realFileBytes();
    // Starts from the first real record so every other field stays valid, then writes edited
    // copies over records 1, 2 and 3.
    MasterFileRecord record = MasterFileRecord::fromBytes(bytes.constData());
    // Only the spaces around the section are trimmed; the tab inside the key, the NUL in the
    // default and the single-space type all survive.
    record.Section = "  Warbird    ";
    record.Key = "Tab\tKey";
    record.Default = QByteArray("x\0", 2);
    record.Remark = "First ten Rest of the remark";
    // A length of 10 keeps "First ten " with its trailing space and drops the rest of the stored
    // remark.
    record.RemarkLength = 10;
    record.Type = " ";
    bytes.replace(0, MasterFileRecord::Size, record.toBytes());
    record.Remark = "Whole";
    record.RemarkLength = 300; // more than the field holds: all 255 characters stay
    bytes.replace(MasterFileRecord::Size, MasterFileRecord::Size, record.toBytes());
    // A length of 0 gives an empty remark.
    record.RemarkLength = 0;
    bytes.replace(2 * MasterFileRecord::Size, MasterFileRecord::Size, record.toBytes());

    const QString path = folder.filePath(u"edited.dat"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    MasterCatalogue catalogue;
    QVERIFY(LoadMasterCatalogue(path, catalogue).ok());
    const MasterSetting &first = catalogue.MasterSettings[1];
    QCOMPARE(first.Section, u"Warbird"_s);
    QCOMPARE(first.Key, u"Tab\tKey"_s);
    QCOMPARE(first.Default, QString(u"x\0"_s));
    QCOMPARE(first.Remark, u"First ten "_s);
    QCOMPARE(first.Type, u" "_s);
    QVERIFY(!first.isText());
    // A length beyond the field keeps all 255 characters: "Whole" followed by its 250 padding
    // spaces, none of them trimmed.
    QCOMPARE(catalogue.MasterSettings[2].Remark, u"Whole"_s + QString(250, u' '));
    QCOMPARE(catalogue.MasterSettings[3].Remark, QString());
}

void tst_MasterCatalogue::shouldRefuseATableThatBreaksARule_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expectedStart");

    // Each row replaces one field of one source line and expects an error beginning with that row
    // number. The line index used here is the row number the error reports, and fields are counted
    // from 0.
    QTest::newRow("general setting off its page") << 92 << 8 << QByteArray("1") << u"row 92: "_s;
    QTest::newRow("ship section out of place")
        << 290 << 1 << QByteArray("Terrier") << u"row 290: "_s;
    QTest::newRow("ship on the wrong page") << 291 << 8 << QByteArray("9") << u"row 291: "_s;
    QTest::newRow("ship key differs in its group")
        << 293 << 2 << QByteArray("Other") << u"row 293: "_s;
    QTest::newRow("repeated tab") << 5 << 11 << QByteArray("1") << u"row 5: "_s;
    QTest::newRow("section too long") << 7 << 1 << QByteArray("TwelveChars!") << u"row 7: "_s;
    QTest::newRow("type not A or N") << 8 << 6 << QByteArray("a") << u"row 8: "_s;
    QTest::newRow("row beyond the grid") << 9 << 9 << QByteArray("40") << u"row 9: "_s;
    QTest::newRow("repeated section and key") << 3 << 2 << QByteArray("Maker") << u"row 3: "_s;
}

void tst_MasterCatalogue::shouldRefuseATableThatBreaksARule()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QByteArray, value);
    QFETCH(QString, expectedStart);

    // Every other line and field stays as in the real table, so only the edited rule can fail.
    QList<QByteArray> lines = sourceTable().split('\n');
    QList<QByteArray> fields = lines[row].split('\t');
    fields[column] = value;
    lines[row] = fields.join('\t');

    const CatalogueTable table = ParseCatalogueTable(lines.join('\n'));
    QVERIFY(!table.ok());
    QVERIFY2(table.error.startsWith(expectedStart), qPrintable(table.error));
}

QTEST_GUILESS_MAIN(tst_MasterCatalogue)
#include "tst_MasterCatalogue.moc"
