/*
 * Checks the settings file reader by passing it bytes through a QBuffer, real files in a temporary
 * folder, or a device that fails, and then inspecting the SettingsFileRead it returns: values,
 * found flags, line and setting counts, kept lines, failure kind, result and message. Most files
 * are made from the writer's own output for TestCatalogue and then edited line by line, so each
 * case differs from a real file only where it means to. Each _data slot fills a table that QTest
 * runs through the test slot of the same name. After a good read that lacks settings,
 * FillMissingSettings and IncompleteFileQuestion complete the round.
 */
#include "Deadline.h"
#include "SettingsFileReader.h"
#include "SettingsFileWriter.h"
#include "TestCatalogue.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

#include <cerrno>

using namespace Qt::StringLiterals;

using Failure = SettingsFileRead::Failure;

namespace {

// Distinct values, so a value landing on the wrong setting shows.
SettingValues distinctValues()
{
    // Index 0 is left alone; the tests use settings 1 to SettingCount only.
    SettingValues values = EmptySettingValues();
    for (int i = 1; i <= SettingCount; ++i)
        values[i] = QString::number(i * 7);
    return values;
}

// The lines of a file written from the values, without their line ends.
QList<QByteArray> writtenLines(const SettingValues &values)
{
    // Splitting on LF leaves an empty element after the final line end, which removeLast drops;
    // chop(1) then removes the CR, which relies on every written line ending in CR LF.
    QList<QByteArray> lines = SettingsFileBytes(values, TestCatalogue()).split('\n');
    lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(1);
    return lines;
}

// The ending goes after every line, the last one included.
QByteArray joined(const QList<QByteArray> &lines, const QByteArray &ending = "\r\n"_ba)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + ending;
    return bytes;
}

// Only section, key and value are written, without bounds or remark; the value bytes go in
// unchanged.
QByteArray lineOf(int index, const QByteArray &value)
{
    const MasterSetting &entry = TestCatalogue().MasterSettings[index];
    return entry.Section.toLatin1() + ':' + entry.Key.toLatin1() + ':' + value;
}

// Lists the settings not found, in ascending order, for comparison with the list the test builds
// from read.found.
QList<int> allBut(const QList<int> &present)
{
    QList<int> missing;
    for (int i = 1; i <= SettingCount; ++i)
        if (!present.contains(i))
            missing.append(i);
    return missing;
}

// The catalogue can be swapped so a test can read against a changed copy of TestCatalogue.
SettingsFileRead readBytes(const QByteArray &bytes,
                           const MasterCatalogue &catalogue = TestCatalogue())
{
    // Read-only QBuffer, so the QIODevice overload of ReadSettingsFile is used instead of a path.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadSettingsFile(buffer, catalogue);
}

// The first setting whose value differs, 0 when none does.
int firstDifference(const SettingValues &actual, const SettingValues &expected)
{
    // Returning the index means a failed QCOMPARE against 0 names the first wrong setting.
    for (int i = 1; i <= SettingCount; ++i)
        if (actual[i] != expected[i])
            return i;
    return 0;
}

// Settings 1 and 2 with values long enough that the file, its other settings
// given their defaults, holds `content` bytes.
struct LongValuesFile {
    QByteArray bytes;
    SettingValues values = EmptySettingValues();
};
// The defaults of settings 3 to SettingCount count toward `content` even though they have no line
// here; setting 1 takes LongestSettingValue and setting 2 takes the rest. With content equal to
// LargestSettingsContent the sizes add up exactly to the limit, and one more byte goes over it.
// The second line has no line end.
LongValuesFile longValuesFile(qsizetype content)
{
    LongValuesFile file;
    qsizetype defaults = 0;
    for (int i = 3; i <= SettingCount; ++i)
        defaults += TestCatalogue().MasterSettings[i].Default.size();
    file.values[1] = QString(LongestSettingValue, u'v');
    file.values[2] = QString(content - defaults - LongestSettingValue, u'w');
    file.bytes =
        lineOf(1, file.values[1].toLatin1()) + "\r\n"_ba + lineOf(2, file.values[2].toLatin1());
    return file;
}

// Hands out its bytes once, then fails as a broken disk would.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(const QByteArray &first) : first(first) {}

protected:
    // The first call copies up to maxSize bytes of `first` and returns that count. Any later call
    // sets the error string and returns -1, so a reader sees one good read and then a failure.
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (handedOut) {
            setErrorString(u"Disk unreadable"_s);
            return -1;
        }
        handedOut = true;
        // If maxSize is below the size of `first`, the rest of it is never handed out.
        const qint64 size = std::min<qint64>(maxSize, first.size());
        memcpy(data, first.constData(), size_t(size));
        return size;
    }
    // The device is only read, so any write fails.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray first;
    bool handedOut = false;
};

} // namespace

class tst_SettingsFileReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldReadSettings_data();
    void shouldReadSettings();
    void shouldStopWithAFailure_data();
    void shouldStopWithAFailure();
    void shouldReportAFileItCannotUse_data();
    void shouldReportAFileItCannotUse();
    void shouldReportAFailingRead();
    void shouldFillMissingSettings_data();
    void shouldFillMissingSettings();
    void shouldTakeTheLowestEntryOfASharedName();
    void shouldReadTheLongestLineItWrites();
    void shouldReadALargeUnrelatedFileQuickly();
};

// Columns: the file's bytes, the values expected, the settings not found, lineCount, settingCount
// and the lines kept because they name no setting.
void tst_SettingsFileReader::shouldReadSettings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<SettingValues>("expected");
    QTest::addColumn<QList<int>>("missing");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("settingCount");
    QTest::addColumn<QByteArray>("kept");

    const SettingValues values = distinctValues();
    // One line per setting, 960 in all, in catalogue order.
    const QList<QByteArray> lines = writtenLines(values);

    QTest::newRow("in catalogue order")
        << joined(lines) << values << QList<int>() << 960 << 960 << QByteArray();

    QList<QByteArray> withBlanks = lines;
    // The inserts go from the highest index down, so each one leaves the positions of the later
    // ones unchanged. The count stays at 960, so blank and space-only lines are not counted as
    // lines.
    withBlanks.insert(960, "   "_ba);
    withBlanks.insert(500, ""_ba);
    withBlanks.insert(3, " "_ba);
    withBlanks.insert(0, ""_ba);
    QTest::newRow("blank and space-only lines")
        << joined(withBlanks) << values << QList<int>() << 960 << 960 << QByteArray();

    QList<QByteArray> withUnknown = lines;
    // A line that names no entry counts as a line (961) but not as a setting. It is kept, with its
    // end written as CR LF.
    withUnknown.insert(1, "Nowhere:Nothing:1:0:0:remark"_ba);
    QTest::newRow("unknown line near the top")
        << joined(withUnknown) << values << QList<int>() << 961 << 960
        << "Nowhere:Nothing:1:0:0:remark\r\n"_ba;

    // Kept byte for byte, spaces and all, in the order read; only the line
    // ends become CR LF.
    QByteArray foreign = joined(lines.first(300));
    // Ends in LF alone, and the next line in CR alone. Both come back in keptLines with CR LF. The
    // six foreign lines raise lineCount from 960 to 966.
    foreign += "PacketLoss:C2SNegativeKickOutPercent:0:0:1000:Kicks a player\n"_ba;
    foreign += "Note:SettingName:Trench Wars\r"_ba;
    foreign += joined(lines.sliced(300, 300));
    foreign += "Weasel:BulletFirtFireEnergy:10:*\r\n"_ba;
    // A line of spaces around a word and a tab-only line are kept too, unlike blank or space-only
    // lines with nothing else on them.
    foreign += "  Owner \r\n\t\r\n"_ba;
    foreign += "Misc:Gr\xfc\xdf:caf\xe9\r\n"_ba;
    foreign += joined(lines.sliced(600));
    QTest::newRow("lines that name no entry, among the others")
        << foreign << values << QList<int>() << 966 << 960
        << "PacketLoss:C2SNegativeKickOutPercent:0:0:1000:Kicks a player\r\n"
           "Note:SettingName:Trench Wars\r\nWeasel:BulletFirtFireEnergy:10:*\r\n"
           "  Owner \r\n\t\r\nMisc:Gr\xfc\xdf:caf\xe9\r\n"_ba;

    // Every setting is still found when the order is reversed, so the reader finds entries by name
    // and not only by position.
    QList<QByteArray> reversed(lines.crbegin(), lines.crend());
    QTest::newRow("reversed") << joined(reversed) << values << QList<int>() << 960 << 960
                              << QByteArray();

    // Entry 3 first on line 2 (search rule), then on its own line 3 (position
    // rule): the later value stands, and entry 2 is missing.
    QList<QByteArray> setTwice = lines;
    // The line in entry 2's place now names entry 3, so entry 2 gets no value.
    setTwice[1] = lineOf(3, "early");
    SettingValues setTwiceValues = values;
    // An expected empty value for entry 2, which is listed as missing.
    setTwiceValues[2].clear();
    QTest::newRow("out of place then in place")
        << joined(setTwice) << setTwiceValues << QList<int>{2} << 960 << 960 << QByteArray();

    // Every line ends in LF alone.
    QTest::newRow("LF alone") << joined(lines, "\n"_ba) << values << QList<int>() << 960 << 960
                              << QByteArray();
    // Every line ends in CR alone.
    QTest::newRow("CR alone") << joined(lines, "\r"_ba) << values << QList<int>() << 960 << 960
                              << QByteArray();
    QByteArray mixed;
    const QByteArray endings[] = {"\r\n"_ba, "\n"_ba, "\r"_ba, "\n\r\n"_ba};
    // The ending changes line by line through the four kinds. The "\n\r\n" ending adds a blank
    // line, which leaves the count at 960.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        mixed += lines[i] + endings[i % 4];
    mixed += lines.last(); // the last line needs no line end
    QTest::newRow("mixed line ends")
        << mixed << values << QList<int>() << 960 << 960 << QByteArray();

    // Expected values with only `index` set and every other value empty.
    const auto only = [](int index, const QString &value) {
        SettingValues expected = EmptySettingValues();
        expected[index] = value;
        return expected;
    };
    // A lone line: one line, one setting, and every other setting reported missing.
    QTest::newRow("two colons") << lineOf(2, "5") << only(2, u"5"_s) << allBut({2}) << 1 << 1
                                << QByteArray();
    QTest::newRow("nothing after the second colon")
        << lineOf(2, "") << only(2, QString()) << allBut({2}) << 1 << 1 << QByteArray();
    // The value stops at the third colon. The CR LF inside the value bytes ends the line, and the
    // fields after it are ignored.
    QTest::newRow("third colon ends the value")
        << lineOf(2, "a b:c:d\r\n") << only(2, u"a b"_s) << allBut({2}) << 1 << 1 << QByteArray();
    // The reader keeps all 300 characters and does not cut the value short.
    QTest::newRow("value longer than MaxLength")
        << lineOf(2, QByteArray(300, 'x')) << only(2, QString(300, u'x')) << allBut({2}) << 1 << 1
        << QByteArray();
    // A value of exactly LongestSettingValue characters still reads whole.
    QTest::newRow("a value as long as a field takes")
        << lineOf(2, QByteArray(LongestSettingValue, 'x')) + "\r\n"_ba
        << only(2, QString(LongestSettingValue, u'x')) << allBut({2}) << 1 << 1 << QByteArray();
    // Each byte is read as the code point of the same number, so 0xE9 becomes U+00E9.
    QTest::newRow("Latin-1 bytes") << lineOf(2, "caf\xe9 \xff") << only(2, u"caf\u00e9 \u00ff"_s)
                                   << allBut({2}) << 1 << 1 << QByteArray();
    // The tab line, a colonless "Notes" and a line with only one colon each count as a line and
    // are kept, while only the last line counts as a setting.
    QTest::newRow("tab line and colonless lines count as lines")
        << "\t\r\nNotes\r\nNotes:Maker\r\n"_ba + lineOf(2, "1") << only(2, u"1"_s) << allBut({2})
        << 4 << 1 << "\t\r\nNotes\r\nNotes:Maker\r\n"_ba;

    const LongValuesFile within = longValuesFile(LargestSettingsContent);
    // Two lines whose values, with the defaults of the rest, come to exactly
    // LargestSettingsContent still read.
    QTest::newRow("values as large as any file holds")
        << within.bytes << within.values << allBut({1, 2}) << 2 << 2 << QByteArray();
}

void tst_SettingsFileReader::shouldReadSettings()
{
    QFETCH(QByteArray, file);
    QFETCH(SettingValues, expected);
    QFETCH(QList<int>, missing);
    QFETCH(int, lineCount);
    QFETCH(int, settingCount);
    QFETCH(QByteArray, kept);

    const SettingsFileRead read = readBytes(file);

    // The message is printed only if the read failed.
    QVERIFY2(read.ok(), qPrintable(read.message(u"x.set"_s)));
    // A good read has an empty result and an empty message.
    QCOMPARE(read.result(), QString());
    QCOMPARE(read.message(u"x.set"_s), QString());
    QCOMPARE(firstDifference(read.values, expected), 0);
    QList<int> notFound;
    for (int i = 1; i <= SettingCount; ++i)
        if (!read.found[i])
            notFound.append(i);
    QCOMPARE(notFound, missing);
    // lacksSettings is true exactly when some setting was not found.
    QCOMPARE(read.lacksSettings(), !missing.isEmpty());
    QCOMPARE(read.lineCount, lineCount);
    QCOMPARE(read.settingCount, settingCount);
    QCOMPARE(read.keptLines, kept);
}

void tst_SettingsFileReader::shouldStopWithAFailure_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("settingCount");

    const QList<QByteArray> lines = writtenLines(distinctValues());
    // The parts of a message are separated by CR LF pairs.
    const QString noSettings =
        u"No valid settings were found in file: x.set\r\n\r\nOpen cancelled"_s;
    const QString tooMany = u"Too many settings in file: x.set\r\n\r\nOpen cancelled"_s;
    const auto duplicated = [](int index) {
        const MasterSetting &entry = TestCatalogue().MasterSettings[index];
        return u"Duplicated setting: "_s + entry.Section + u':' + entry.Key +
               u"\r\nFile: x.set\r\n\r\nOpen cancelled"_s;
    };

    // Blank lines are not counted, so both counts stay at 0 and the failure is NoSettings.
    QTest::newRow("blank lines only") << "\r\n   \r\n\r\n"_ba << int(Failure::NoSettings)
                                      << noSettings << u"0 settings in file"_s << 0 << 0;
    // Matching is exact: case matters, spaces around the section or key are not trimmed, and both
    // colons are needed. All 8 lines count as lines, and none counts as a setting.
    QTest::newRow("case, spaces and missing colons match nothing")
        << "notes:SettingName:1\r\n Notes:SettingName:1\r\nNotes :SettingName:1\r\n"
           "Notes:SettingName :1\r\nNotes: SettingName:1\r\nNotes:settingname:1\r\n"
           "Notes\r\nNotes:SettingName"_ba
        << int(Failure::NoSettings) << noSettings << u"0 settings in file"_s << 8 << 0;

    QList<QByteArray> duplicate = lines;
    // Entry 1 again on the fifth line. Reading stops at this line, counting it as a line and as a
    // setting: 5 and 4.
    duplicate.insert(4, lines[0]);
    QTest::newRow("duplicate found by the search rule")
        << joined(duplicate) << int(Failure::Duplicate) << duplicated(1) << u"Duplicated Setting"_s
        << 5 << 4;

    // Entry 3 set twice and every other entry once: one setting too many.
    QList<QByteArray> setTwice = lines;
    setTwice[1] = lineOf(3, "early");
    // Entry 2's line is added at the end, so entry 2 is set after all. The out-of-place entry 3
    // then makes 961 settings, more than there are.
    setTwice.append(lines[1]);
    QTest::newRow("out of place then in place, otherwise complete")
        << joined(setTwice) << int(Failure::TooMany) << tooMany << u"Too many settings in file"_s
        << 961 << 961;

    QTest::newRow("a line longer than any written, named by its place in the file")
        << lineOf(1, "a\r\n\r\n") + lineOf(2, "1:" + QByteArray(LongestSettingsLine, 'x')) +
               "\r\n"_ba + lineOf(3, "b")
        << int(Failure::Read)
        << u"Error reading from file: x.set\r\n\r\nLine 3 is longer than 1048576 characters"_s
        << u"Line 3 is longer than 1048576 characters"_s << 1 << 1;
    QTest::newRow("a value one character longer than a field takes")
        << lineOf(1, "a\r\n") + lineOf(2, QByteArray(LongestSettingValue + 1, 'x')) + ":*\r\n"_ba
        << int(Failure::Read)
        << u"Error reading from file: x.set\r\n\r\nLine 2 is longer than 1048576 characters"_s
        << u"Line 2 is longer than 1048576 characters"_s << 1 << 1;

    // Values and kept lines share one limit on their total size.
    const QString tooMuch =
        u"The values and the lines that name no setting hold more than 2097152 bytes"_s;
    // One byte over the total that longValuesFile(LargestSettingsContent) reaches. Both lines are
    // counted before the read fails.
    QTest::newRow("values one byte larger than any file holds")
        << longValuesFile(LargestSettingsContent + 1).bytes << int(Failure::Read)
        << u"Error reading from file: x.set\r\n\r\n"_s + tooMuch << tooMuch << 2 << 2;
    // The kept line "Note:x" counts toward the same total. It is counted as the third line when
    // the limit is passed.
    QTest::newRow("a line that names no setting past what any file holds")
        << longValuesFile(LargestSettingsContent).bytes + "\r\nNote:x"_ba << int(Failure::Read)
        << u"Error reading from file: x.set\r\n\r\n"_s + tooMuch << tooMuch << 3 << 2;
    // One byte more than LargestSettingsFile in all. The limit on the whole file applies even
    // though the extra bytes are only line ends.
    QTest::newRow("a file one byte larger than any read, of blank lines")
        << lineOf(1, "a\r\n") + QByteArray(LargestSettingsFile, '\n') << int(Failure::Read)
        << u"Error reading from file: x.set\r\n\r\nFile is longer than 2409152 bytes"_s
        << u"File is longer than 2409152 bytes"_s << 1 << 1;

    QList<QByteArray> longer = lines;
    longer.append("Nowhere:Nothing:1"_ba);
    longer.append(lines[6]);
    QTest::newRow("more than 960 lines") << joined(longer) << int(Failure::Duplicate)
                                         << duplicated(7) << u"Duplicated Setting"_s << 962 << 960;
}

void tst_SettingsFileReader::shouldStopWithAFailure()
{
    QFETCH(QByteArray, file);
    QFETCH(int, failure);
    QFETCH(QString, message);
    QFETCH(QString, result);
    QFETCH(int, lineCount);
    QFETCH(int, settingCount);

    const SettingsFileRead read = readBytes(file);

    QCOMPARE(int(read.failure), failure);
    QVERIFY(!read.ok());
    QCOMPARE(read.message(u"x.set"_s), message);
    QCOMPARE(read.result(), result);
    QCOMPARE(read.lineCount, lineCount);
    QCOMPARE(read.settingCount, settingCount);
}

void tst_SettingsFileReader::shouldReportAFileItCannotUse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: no file is written
    QTest::addColumn<QString>("node");       // what else is made at the name
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("messageStart");
    QTest::addColumn<QString>("result"); // null: the system's description

    const QString opening = u"Error opening file: "_s;
    const QString notRegular = u"Not a regular file"_s;
    // A file with no bytes fails as Empty and not as NoSettings.
    QTest::newRow("empty file") << u"empty.set"_s << ""_ba << QString() << int(Failure::Empty)
                                << u"File is empty: "_s << u"0 settings in file"_s;
    QTest::newRow("blank lines only")
        << u"blank.set"_s << "  \r\n\r\n"_ba << QString() << int(Failure::NoSettings)
        << u"No valid settings were found in file: "_s << u"0 settings in file"_s;
    // A null result stands for whatever description the system gives.
    QTest::newRow("no such file") << u"missing.set"_s << QByteArray() << QString()
                                  << int(Failure::Open) << opening << QString();
    QTest::newRow("a directory") << u"folder.set"_s << QByteArray() << u"folder"_s
                                 << int(Failure::Open) << opening << qt_error_string(EISDIR);
    // A FIFO with no writer, which the reader must report as not a regular file.
    QTest::newRow("a pipe without a writer") << u"pipe.set"_s << QByteArray() << u"pipe"_s
                                             << int(Failure::Open) << opening << notRegular;
    QTest::newRow("a link to the null device") << u"null.set"_s << QByteArray() << u"device"_s
                                               << int(Failure::Open) << opening << notRegular;
    QTest::newRow("a socket") << u"socket.set"_s << QByteArray() << u"socket"_s
                              << int(Failure::Open) << opening << notRegular;
}

void tst_SettingsFileReader::shouldReportAFileItCannotUse()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, node);
    QFETCH(int, failure);
    QFETCH(QString, messageStart);
    QFETCH(QString, result);

    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    // MakeNode makes the kind of node named by `node` at the path.
    if (!node.isNull())
        QVERIFY(MakeNode(path, node));
    // An empty literal is not null, so the empty-file row still writes a file of no bytes.
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The Deadline object exists only while the read runs, which covers the pipe row.
    const SettingsFileRead read = [&] {
        const Deadline deadline(10);
        return ReadSettingsFile(path, TestCatalogue());
    }();

    QCOMPARE(int(read.failure), failure);
    // Only Open failures end the message with the system's description. The others end with "Open
    // cancelled".
    const bool described = failure == int(Failure::Open);
    QCOMPARE(read.result(), result.isNull() ? read.errorDescription : result);
    QVERIFY(!read.result().isEmpty());
    QCOMPARE(read.message(path),
             messageStart + path +
                 (described ? u"\r\n\r\n"_s + read.errorDescription : u"\r\n\r\nOpen cancelled"_s));
}

void tst_SettingsFileReader::shouldReportAFailingRead()
{
    // The first read gets one whole line, and the next read fails.
    FailingDevice device(lineOf(1, "first\r\n"));
    // Unbuffered, so every read QIODevice makes reaches readData and the failure is not hidden by
    // a buffer.
    QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));

    const SettingsFileRead read = ReadSettingsFile(device, TestCatalogue());

    QCOMPARE(int(read.failure), int(Failure::Read));
    // The device's error string becomes the result.
    QCOMPARE(read.result(), u"Disk unreadable"_s);
    QCOMPARE(read.message(u"x.set"_s), u"Error reading from file: x.set\r\n\r\nDisk unreadable"_s);
}

void tst_SettingsFileReader::shouldFillMissingSettings_data()
{
    QTest::addColumn<bool>("useDefaults");
    QTest::addColumn<QString>("filled");

    // Filling with defaults should give entry 500 its catalogue default.
    QTest::newRow("defaults") << true << TestCatalogue().MasterSettings[500].Default;
    QTest::newRow("blank") << false << QString();
}

void tst_SettingsFileReader::shouldFillMissingSettings()
{
    QFETCH(bool, useDefaults);
    QFETCH(QString, filled);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"959.set"_s);
    const SettingValues values = distinctValues();
    QList<QByteArray> lines = writtenLines(values);
    // The list counts from 0, so index 499 holds entry 500's line. The file then has 959 lines.
    lines.removeAt(499);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(joined(lines));
    }

    SettingsFileRead read = ReadSettingsFile(path, TestCatalogue());
    // A file that lacks a setting still reads as ok.
    QVERIFY2(read.ok(), qPrintable(read.message(path)));
    QVERIFY(read.lacksSettings());
    QVERIFY(!read.found[500]);
    QCOMPARE(IncompleteFileQuestion(path),
             u"The file is incomplete: "_s + path +
                 u"\r\n\r\nDo you want the missing fields to be set to default values?\r\n"
                 u"(chose \"No\" to leave them blank)"_s);

    // Fills every setting that was not found, either with its default or left blank. Afterwards
    // lacksSettings is false.
    FillMissingSettings(read, TestCatalogue(), useDefaults);

    SettingValues expected = values;
    expected[500] = filled;
    QCOMPARE(firstDifference(read.values, expected), 0);
    QCOMPARE(read.values[500], filled);
    QVERIFY(!read.lacksSettings());
}

void tst_SettingsFileReader::shouldTakeTheLowestEntryOfASharedName()
{
    MasterCatalogue catalogue = TestCatalogue();
    // Entries 900 and 5 now have the same section and key.
    catalogue.MasterSettings[900].Section = catalogue.MasterSettings[5].Section;
    catalogue.MasterSettings[900].Key = catalogue.MasterSettings[5].Key;

    const SettingsFileRead once = readBytes(lineOf(5, "a"), catalogue);
    QVERIFY(once.ok());
    QCOMPARE(once.values[5], u"a"_s);
    // A line with the shared name goes to the lower entry, 5, and leaves 900 unset.
    QVERIFY(!once.found[900]);

    // The search stops at entry 5 even when it is taken and 900 is free.
    const SettingsFileRead twice = readBytes(lineOf(5, "a\r\n") + lineOf(5, "b"), catalogue);
    QCOMPARE(int(twice.failure), int(Failure::Duplicate));
}

void tst_SettingsFileReader::shouldReadTheLongestLineItWrites()
{
    MasterCatalogue catalogue = TestCatalogue();
    MasterSetting &widest = catalogue.MasterSettings[2];
    // Section, key and remark at the widest each field allows.
    widest.Section = QString(MasterFileRecord::SectionWidth, u's');
    widest.Key = QString(MasterFileRecord::KeyWidth, u'k');
    widest.Remark = QString(MasterFileRecord::RemarkWidth, u'r');
    // The most negative numbers give the longest number text. Max is one above Min so the bounds
    // differ, because equal bounds are written as empty fields where the entry's page writes
    // bounds at all.
    widest.Min = std::numeric_limits<qint32>::min();
    widest.Max = std::numeric_limits<qint32>::min() + 1;
    const QString value(LongestSettingValue, u'v');

    // A line just as the writer makes it, CR LF included.
    const SettingsFileRead read = readBytes(SettingsFileLine(widest, value), catalogue);

    QVERIFY2(read.ok(), qPrintable(read.message(u"x.set"_s)));
    QVERIFY(read.values[2] == value);
}

void tst_SettingsFileReader::shouldReadALargeUnrelatedFileQuickly()
{
    // Random bytes with many colons and line ends, and a long stretch without
    // any, as large as a file may be: every line is kept.
    QRandomGenerator random(1034);
    // The file ends with a run of LongestSettingValue 'q' bytes without colons or line ends, and
    // its total size is LargestSettingsFile.
    QByteArray bytes(LargestSettingsFile - LongestSettingValue, Qt::Uninitialized);
    // The string literal has an embedded NUL that can be chosen. sizeof - 1 leaves out only the
    // literal's closing NUL.
    const char alphabet[] = "ab:\r\n \t\xe9\0Z";
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = alphabet[random.bounded(int(sizeof alphabet - 1))];
    bytes += QByteArray(LongestSettingValue, 'q');
    QTemporaryDir folder;
    const QString path = folder.filePath(u"unrelated.bin"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QElapsedTimer timer;
    timer.start();
    const SettingsFileRead read = ReadSettingsFile(path, TestCatalogue());

    // The read must finish within 10 seconds.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(u"%1 ms"_s.arg(timer.elapsed())));
    // No random line names an entry, so the failure is NoSettings and not a limit.
    QCOMPARE(int(read.failure), int(Failure::NoSettings));
    QVERIFY(read.lineCount > 100000);
}

QTEST_GUILESS_MAIN(tst_SettingsFileReader)
#include "tst_SettingsFileReader.moc"
