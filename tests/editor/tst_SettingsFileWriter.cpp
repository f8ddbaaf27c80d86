#include "SettingsFileReader.h"
#include "SettingsFileWriter.h"
#include "TestCatalogue.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using Failure = SettingsFileWrite::Failure;

namespace {

constexpr char ChildCannotPrepare = 'X';

SettingValues defaultValues()
{
    SettingValues values = EmptySettingValues();
    for (int i = 1; i <= SettingCount; ++i)
        values[i] = TestCatalogue().MasterSettings[i].Default;
    return values;
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes in a child process, so that a size limit or another user set up by
// `prepare` does not reach the test itself. The child reports the outcome
// through a pipe: the failure as one byte, then the description.
SettingsFileWrite writeInChild(const QString &path, const QByteArray &bytes, bool (*prepare)(),
                               bool *prepared)
{
    int channel[2];
    if (pipe(channel) != 0)
        qFatal("cannot create a pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        QByteArray report(1, ChildCannotPrepare);
        if (prepare()) {
            const SettingsFileWrite write = WriteSettingsFileBytes(path, bytes);
            report = char('0' + int(write.failure)) + write.errorDescription.toUtf8();
        }
        qsizetype sent = 0;
        while (sent < report.size()) {
            const ssize_t count =
                ::write(channel[1], report.constData() + sent, size_t(report.size() - sent));
            if (count <= 0)
                break;
            sent += count;
        }
        _exit(0);
    }
    close(channel[1]);
    QByteArray report;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = read(channel[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, count);
    close(channel[0]);
    waitpid(child, nullptr, 0);

    *prepared = !report.isEmpty() && report.at(0) != ChildCannotPrepare;
    if (!*prepared)
        return {};
    return {Failure(report.at(0) - '0'), QString::fromUtf8(report.mid(1))};
}

bool limitFileSize()
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = 1000;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Permissions do not stop the superuser, so a root child becomes nobody.
bool becomeUnprivileged()
{
    if (geteuid() != 0)
        return true;
    const uid_t nobody = 65534;
    return setgid(nobody) == 0 && setuid(nobody) == 0;
}

} // namespace

class tst_SettingsFileWriter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldWriteTheLineForm_data();
    void shouldWriteTheLineForm();
    void shouldWriteEveryEntryInIndexOrder();
    void shouldReadBackWhatItWrote();
    void shouldRefuseATargetItCannotOpen_data();
    void shouldRefuseATargetItCannotOpen();
    void shouldKeepTheOldFileInAReadOnlyFolder();
    void shouldKeepTheOldFileWhenTheDiskIsFull();
};

void tst_SettingsFileWriter::shouldWriteTheLineForm_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("general, bounded")
        << 1 << 0 << 100 << u"R"_s << u"25"_s << "S:K:25:0:100:R\r\n"_ba;
    QTest::newRow("general, unbounded") << 3 << 0 << 0 << u"R"_s << u"25"_s << "S:K:25:::R\r\n"_ba;
    QTest::newRow("Warbird, bounded") << 4 << 0 << 2 << u"R"_s << u"1"_s << "S:K:1:0:2:R\r\n"_ba;
    QTest::newRow("Warbird, unbounded") << 4 << 5 << 5 << u"R"_s << u"25"_s << "S:K:25:::R\r\n"_ba;
    QTest::newRow("Javelin, starred") << 5 << 0 << 100 << u"R"_s << u"25"_s << "S:K:25:*\r\n"_ba;
    QTest::newRow("Shark, starred") << 11 << 0 << 0 << u"R"_s << u"25"_s << "S:K:25:*\r\n"_ba;
    QTest::newRow("negative bounds")
        << 2 << -500 << -10 << u"R"_s << u"-20"_s << "S:K:-20:-500:-10:R\r\n"_ba;
    QTest::newRow("Min above Max, bounded form")
        << 4 << 1 << 0 << u"R"_s << u"6000"_s << "S:K:6000:1:0:R\r\n"_ba;
    QTest::newRow("empty value and remark")
        << 1 << 0 << 0 << QString() << QString() << "S:K::::\r\n"_ba;
    QTest::newRow("remark with colons")
        << 1 << 0 << 1 << u"a:b: c"_s << u"1"_s << "S:K:1:0:1:a:b: c\r\n"_ba;
    QTest::newRow("Latin-1 value")
        << 6 << 0 << 0 << QString() << u"caf\u00e9"_s << "S:K:caf\xe9:*\r\n"_ba;
}

void tst_SettingsFileWriter::shouldWriteTheLineForm()
{
    QFETCH(int, page);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, remark);
    QFETCH(QString, value);
    QFETCH(QByteArray, line);

    MasterSetting entry;
    entry.Section = u"S"_s;
    entry.Key = u"K"_s;
    entry.Min = min;
    entry.Max = max;
    entry.Remark = remark;
    entry.Page = page;

    QCOMPARE(SettingsFileLine(entry, value), line);
}

void tst_SettingsFileWriter::shouldWriteEveryEntryInIndexOrder()
{
    const MasterCatalogue &catalogue = TestCatalogue();
    const SettingValues values = defaultValues();

    const QByteArray bytes = SettingsFileBytes(values, catalogue);

    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), SettingCount);
    qsizetype at = 0;
    for (int i = 1; i <= SettingCount; ++i) {
        const QByteArray line = SettingsFileLine(catalogue.MasterSettings[i], values[i]);
        QVERIFY2(bytes.sliced(at).startsWith(line), qPrintable(u"line %1"_s.arg(i)));
        at += line.size();
    }
    QCOMPARE(at, bytes.size());
}

void tst_SettingsFileWriter::shouldReadBackWhatItWrote()
{
    SettingValues values = defaultValues();
    values[1] = u"caf\u00e9 \u00ff ~"_s;
    values[2].clear();
    values[3] = QString(250, u'w');
    values[173] = u"-500"_s;
    values[287] = u" 12 "_s;
    QTemporaryDir folder;
    const QString path = folder.filePath(u"round.set"_s);
    QVERIFY(writeFile(path, "old content that is longer than nothing\r\n"_ba));

    const SettingsFileWrite write =
        WriteSettingsFileBytes(path, SettingsFileBytes(values, TestCatalogue()));
    QVERIFY2(write.ok(), qPrintable(write.message(path)));
    QCOMPARE(write.message(path), QString());

    const SettingsFileRead read = ReadSettingsFile(path, TestCatalogue());
    QVERIFY2(read.ok(), qPrintable(read.message(path)));
    QVERIFY(!read.lacksSettings());
    QCOMPARE(read.lineCount, SettingCount);
    QCOMPARE(read.settingCount, SettingCount);
    for (int i = 1; i <= SettingCount; ++i)
        QVERIFY2(read.values[i] == values[i], qPrintable(u"setting %1"_s.arg(i)));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"round.set"_s});
}

void tst_SettingsFileWriter::shouldRefuseATargetItCannotOpen_data()
{
    QTest::addColumn<QString>("target");

    QTest::newRow("an existing directory") << u"folder"_s;
    QTest::newRow("a missing folder") << u"nowhere/x.set"_s;
}

void tst_SettingsFileWriter::shouldRefuseATargetItCannotOpen()
{
    QFETCH(QString, target);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(u"folder"_s));
    const QString path = folder.filePath(target);

    const SettingsFileWrite write = WriteSettingsFileBytes(path, "S:K:1:*\r\n"_ba);

    QCOMPARE(int(write.failure), int(Failure::Open));
    QVERIFY(!write.errorDescription.isEmpty());
    QCOMPARE(write.message(path),
             u"Error opening file: "_s + path + u"\r\n\r\n"_s + write.errorDescription);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"folder"_s});
    QVERIFY(QDir(folder.filePath(u"folder"_s)).isEmpty());
}

void tst_SettingsFileWriter::shouldKeepTheOldFileInAReadOnlyFolder()
{
    QTemporaryDir root;
    const QString folder = root.filePath(u"locked"_s);
    QVERIFY(QDir(root.path()).mkdir(u"locked"_s));
    const QString path = folder + u"/old.set"_s;
    const QByteArray old = "S:K:old:*\r\n"_ba;
    QVERIFY(writeFile(path, old));
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto everyone = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // The file itself stays writable: only the folder refuses new files.
    QVERIFY(QFile::setPermissions(path, readable | QFile::WriteOwner | QFile::WriteGroup |
                                            QFile::WriteOther));
    QVERIFY(QFile::setPermissions(folder, everyone));
    QVERIFY(QFile::setPermissions(root.path(), everyone | QFile::WriteOwner));

    bool prepared = false;
    const SettingsFileWrite write = writeInChild(
        path, SettingsFileBytes(defaultValues(), TestCatalogue()), becomeUnprivileged, &prepared);
    QFile::setPermissions(folder, everyone | QFile::WriteOwner);
    if (!prepared)
        QSKIP("cannot run the write without the right to write into the folder");

    QCOMPARE(int(write.failure), int(Failure::Open));
    QVERIFY(!write.errorDescription.isEmpty());
    QCOMPARE(write.message(path),
             u"Error opening file: "_s + path + u"\r\n\r\n"_s + write.errorDescription);
    QCOMPARE(fileContent(path), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"old.set"_s});
}

void tst_SettingsFileWriter::shouldKeepTheOldFileWhenTheDiskIsFull()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"old.set"_s);
    const QByteArray old = "S:K:old:*\r\n"_ba;
    QVERIFY(writeFile(path, old));
    const QByteArray bytes = SettingsFileBytes(defaultValues(), TestCatalogue());
    QVERIFY(bytes.size() > 1000);

    bool prepared = false;
    const SettingsFileWrite write = writeInChild(path, bytes, limitFileSize, &prepared);
    if (!prepared)
        QSKIP("cannot limit the size of files");

    QCOMPARE(int(write.failure), int(Failure::Write));
    QVERIFY(!write.errorDescription.isEmpty());
    QCOMPARE(write.message(path),
             u"Error writing in file: "_s + path + u"\r\n\r\n"_s + write.errorDescription);
    QCOMPARE(fileContent(path), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"old.set"_s});
}

QTEST_GUILESS_MAIN(tst_SettingsFileWriter)
#include "tst_SettingsFileWriter.moc"
