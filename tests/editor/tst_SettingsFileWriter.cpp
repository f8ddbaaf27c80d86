/*
 * Checks the settings file writer: the text of each line, the order of the whole file, and how
 * WriteSettingsFileBytes and SaveSettingsFile replace or update a real file. Cases cover links,
 * pipes, devices, permissions, owners, access lists, extended attributes and full file systems.
 * Writes that need a size limit, another account or no unnamed files run in a child through
 * writeInChild, which sends the outcome back as one byte and a description. A watched child can
 * stop at file calls so the test can check who may write into the folder at each stop. Many cases
 * need the superuser, a mount, or a file system that keeps extended attributes, and skip without
 * them. Before-and-after checks of inode, mode, owner, attributes and the folder's listing show
 * that a save changed nothing but the content.
 */
#include "ChildProcess.h"
#include "SettingsFileReader.h"
#include "SettingsFileWriter.h"
#include "SystemCallFilters.h"
#include "TestCatalogue.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <functional>
#include <initializer_list>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using Failure = SettingsFileWrite::Failure;

namespace {

// Failures are sent as '0' plus their value, so this byte marks that `prepare` failed and must
// differ from any of those.
constexpr char ChildCannotPrepare = 'X';

// Each setting at its catalogue default.
SettingValues defaultValues()
{
    SettingValues values = EmptySettingValues();
    for (int i = 1; i <= SettingCount; ++i)
        values[i] = TestCatalogue().MasterSettings[i].Default;
    return values;
}

// An empty array if the file cannot be opened.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes in a child process, so that a size limit or another user set up by
// `prepare` does not reach the test itself. The child reports the outcome: the
// failure as one byte, then the description. With `look`, the child stops
// before each call that makes a file or changes who may use one, and `look`
// runs at each stop and at the end.
SettingsFileWrite writeInChild(const QString &path, const QByteArray &bytes,
                               const std::function<bool()> &prepare, bool *prepared,
                               const std::function<void()> &look = {})
{
    const auto work = [&] {
        // The child sends one byte and no description when it could not set itself up as the case
        // needs.
        if (!prepare())
            return QByteArray(1, ChildCannotPrepare);
        const SettingsFileWrite write = WriteSettingsFileBytes(path, bytes);
        // One character for the failure, then the description as UTF-8.
        return char('0' + int(write.failure)) + write.errorDescription.toUtf8();
    };
    const ChildOutcome child = look ? RunWatchingFileCalls(work, look) : RunInChild(work);
    const QByteArray &report = child.report;
    *prepared = !report.isEmpty() && report.at(0) != ChildCannotPrepare;
    if (!*prepared)
        return {};
    // Undoes the encoding the child used, the failure from its first byte and the description from
    // the rest.
    return {Failure(report.at(0) - '0'), QString::fromUtf8(report.mid(1))};
}

bool limitFileSize()
{
    // The kernel sends SIGXFSZ when a write passes the size limit. Ignoring it makes the write
    // fail with an error instead of ending the child.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    // Only the soft limit changes: 1000 bytes, which the old file in these tests fits under and
    // any full settings file does not.
    limit.rlim_cur = 1000;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

constexpr uid_t Nobody = 65534; // and its group nogroup

// Permissions do not stop the superuser, so a root child becomes nobody.
bool becomeUnprivileged()
{
    if (geteuid() != 0)
        return true;
    // The group changes first, because after setuid the process may no longer change it.
    return setgid(Nobody) == 0 && setuid(Nobody) == 0;
}

// A `prepare` that changes nothing and always succeeds.
bool stayAsYouAre()
{
    return true;
}

// Follows links. Any failure stops the whole test.
struct stat statusOf(const QString &path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        qFatal("cannot look at %s", qPrintable(path));
    return status;
}

bool setMode(const QString &path, mode_t mode)
{
    return chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// A folder inside the temporary one that every account may enter.
QString sharedFolder(const QTemporaryDir &root)
{
    const QString folder = root.filePath(u"shared"_s);
    // The temporary folder is opened to 0755 so that an unprivileged child can reach the shared
    // folder inside it.
    if (!QDir(root.path()).mkdir(u"shared"_s) || !setMode(root.path(), 0755))
        qFatal("cannot make %s", qPrintable(folder));
    return folder;
}

// What a name of a folder stands for, its links not followed.
struct NodeStatus {
    // Inode, type and permission bits, and device numbers. Any node removed, replaced or remade
    // shows as a difference.
    ino_t inode;
    mode_t mode;
    dev_t device;

    friend bool operator==(const NodeStatus &, const NodeStatus &) = default;
};

// Every entry of the folder by name.
QMap<QString, NodeStatus> nodes(const QString &folder)
{
    QMap<QString, NodeStatus> entries;
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::System |
                                                     QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        struct stat status {};
        // lstat, so a link is compared as itself and not as its target.
        if (lstat(QFile::encodeName(folder + u'/' + name).constData(), &status) != 0)
            qFatal("cannot look at %s", qPrintable(name));
        entries.insert(name, {status.st_ino, status.st_mode, status.st_rdev});
    }
    return entries;
}

// Every extended attribute of the file by name, its access control list among them.
QMap<QByteArray, QByteArray> extendedAttributes(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    // The first call gets the size of the name list and the second fills it; truncate keeps only
    // what the second call returned.
    QByteArray names(listxattr(file.constData(), nullptr, 0), Qt::Uninitialized);
    names.truncate(listxattr(file.constData(), names.data(), size_t(names.size())));
    QMap<QByteArray, QByteArray> attributes;
    // Names are separated by NUL and the last one also ends in NUL, so the split leaves an empty
    // tail that is skipped.
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        // The same two calls per value: its size first, then the value itself.
        QByteArray value(getxattr(file.constData(), name.constData(), nullptr, 0),
                         Qt::Uninitialized);
        value.truncate(
            getxattr(file.constData(), name.constData(), value.data(), size_t(value.size())));
        attributes.insert(name, value);
    }
    return attributes;
}

// One entry in the kernel's stored form: a tag, permission bits, and an account id.
struct AccessListEntry {
    quint16 tag;
    quint16 permissions;
    quint32 id;
};
// The id for entries that name no account.
constexpr quint32 NoAccount = 0xffffffff;

// Sets an access list in the form the kernel keeps in system.posix_acl_access
// and system.posix_acl_default, little-endian; false where the file system
// keeps none.
bool setAccessList(const QString &path, const char *name,
                   std::initializer_list<AccessListEntry> entries)
{
    QByteArray list;
    // Every field is appended as little-endian bytes of its own size.
    const auto append = [&list](auto value) {
        value = qToLittleEndian(value);
        list.append(reinterpret_cast<const char *>(&value), sizeof value);
    };
    append(quint32(2)); // the version of the form
    for (const AccessListEntry &entry : entries) {
        append(entry.tag);
        append(entry.permissions);
        append(entry.id);
    }
    return setxattr(QFile::encodeName(path).constData(), name, list.constData(),
                    size_t(list.size()), 0) == 0;
}

// What the access list of giveAccessList lets nobody do.
constexpr uint MayRead = 4;
constexpr uint MayReadAndWrite = 6;

// Gives the file a user attribute and an access list that lets nobody read and
// write it (or only read it) and its group read and write it, as
// setfacl -m u:nobody:rw,g::rw,m::rw would; false when its file system keeps
// neither.
bool giveAccessList(const QString &path, uint nobodyMay)
{
    // The user attribute holds the 4 bytes "kept", so a copy that loses it shows when attributes
    // are compared. The list gives read and write to owner, group and mask, the chosen bits to
    // nobody, and nothing to others.
    return setxattr(QFile::encodeName(path).constData(), "user.zone", "kept", 4, 0) == 0 &&
           setAccessList(path, "system.posix_acl_access",
                         {{0x01, 6, NoAccount},               // owner
                          {0x02, quint16(nobodyMay), Nobody}, // a named account
                          {0x04, 6, NoAccount},               // group
                          {0x10, 6, NoAccount},               // mask
                          {0x20, 0, NoAccount}});             // others
}

// Lets nobody do everything with every new file of the folder, as
// setfacl -d -m u:nobody:rwx would.
bool giveDefaultAccessList(const QString &folder)
{
    // Owner, nobody and mask get everything; group and others get read and run.
    return setAccessList(folder, "system.posix_acl_default",
                         {{0x01, 7, NoAccount},
                          {0x02, 7, Nobody},
                          {0x04, 5, NoAccount},
                          {0x10, 7, NoAccount},
                          {0x20, 5, NoAccount}});
}

// Whether nobody can open a file of the folder for writing, as one whom the
// folder's default access list names would try while a save runs.
bool nobodyMayWriteInto(const QString &folder)
{
    // Runs as nobody and tries every file in the folder.
    const ChildOutcome child = RunInChild([&] {
        if (!becomeUnprivileged())
            return "cannot become nobody"_ba;
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            // O_NONBLOCK keeps the open from waiting on a FIFO.
            const int handle = open(QFile::encodeName(folder + u'/' + name).constData(),
                                    O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (handle >= 0)
                return "yes"_ba;
        }
        return "no"_ba;
    });
    // Any report other than "no", including a child that could not become nobody, counts as nobody
    // being able to write.
    return child.report != "no";
}

// A tmpfs of 1 MiB and 16 inodes on the folder while this object lives;
// mounted() is false where this process may not mount one.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString &folder) : folder(QFile::encodeName(folder))
    {
        // Succeeds only for a process allowed to mount. The mode lets every account enter the file
        // system.
        isMounted = mount("tavrin", this->folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                          "size=1m,nr_inodes=16,mode=0755") == 0;
    }
    ~SmallFileSystem()
    {
        if (isMounted)
            umount2(folder.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mounted() const { return isMounted; }

private:
    QByteArray folder;
    bool isMounted = false;
};

// Takes the free space of the folder's file system with one file.
void useUpSpace(const QString &folder)
{
    QFile filler(folder + u"/filler"_s);
    // Unbuffered, so each write reaches the file system and the loop ends at the first write that
    // is refused.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        qFatal("cannot fill %s", qPrintable(folder));
    const QByteArray block(4096, 'f');
    // Stops as soon as a write puts nothing down.
    while (filler.write(block) > 0) {
    }
}

// Takes the free inodes of the folder's file system with empty files; false
// when a file can still be made.
bool useUpInodes(const QString &folder)
{
    for (int i = 0; i < 100; ++i)
        if (!QFile(folder + u"/empty%1"_s.arg(i)).open(QIODevice::WriteOnly))
            return true;
    return false;
}

} // namespace

class tst_SettingsFileWriter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldWriteTheLineForm_data();
    void shouldWriteTheLineForm();
    void shouldWriteEveryEntryInIndexOrder_data();
    void shouldWriteEveryEntryInIndexOrder();
    void shouldReadBackWhatItWrote();
    void shouldSaveNoMoreThanAnyFileHolds_data();
    void shouldSaveNoMoreThanAnyFileHolds();
    void shouldRefuseATargetItCannotOpen_data();
    void shouldRefuseATargetItCannotOpen();
    void shouldWriteTheFileALinkLeadsTo_data();
    void shouldWriteTheFileALinkLeadsTo();
    void shouldKeepWhatTheFileIsBesideItsContent_data();
    void shouldKeepWhatTheFileIsBesideItsContent();
    void shouldMakeANewFileAsAnyOtherOfItsFolder_data();
    void shouldMakeANewFileAsAnyOtherOfItsFolder();
    void shouldRefuseAFileItMayNotWrite_data();
    void shouldRefuseAFileItMayNotWrite();
    void shouldKeepTheOldFileWhenTheNewOneDoesNotFit_data();
    void shouldKeepTheOldFileWhenTheNewOneDoesNotFit();
};

// In these rows, pages 1 to 4 write value, Min, Max and remark, with both bounds left empty when
// Min equals Max. Pages 5, 6 and 11 write only the value followed by "*".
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
    // Only equal bounds are left empty: Min above Max still uses the bounded form.
    QTest::newRow("Min above Max, bounded form")
        << 4 << 1 << 0 << u"R"_s << u"6000"_s << "S:K:6000:1:0:R\r\n"_ba;
    // Empty value, equal bounds and empty remark leave every field after the key empty.
    QTest::newRow("empty value and remark")
        << 1 << 0 << 0 << QString() << QString() << "S:K::::\r\n"_ba;
    // Colons in a remark are written as they are. A reader stops the value at the third colon, so
    // they do not change it.
    QTest::newRow("remark with colons")
        << 1 << 0 << 1 << u"a:b: c"_s << u"1"_s << "S:K:1:0:1:a:b: c\r\n"_ba;
    // A character below 256 becomes the single byte of the same number.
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

    // A default MasterSetting with only the fields the line form uses set.
    MasterSetting entry;
    entry.Section = u"S"_s;
    entry.Key = u"K"_s;
    entry.Min = min;
    entry.Max = max;
    entry.Remark = remark;
    entry.Page = page;

    QCOMPARE(SettingsFileLine(entry, value), line);
}

void tst_SettingsFileWriter::shouldWriteEveryEntryInIndexOrder_data()
{
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("the settings alone") << QByteArray();
    // Kept lines that name no setting, in the form the reader hands them back.
    QTest::newRow("and the lines kept from the file read")
        << "PacketLoss:C2SNegativeKickOutPercent:0\r\nOwner\r\nMisc:Gr\xfc\xdf:1\r\n"_ba;
}

void tst_SettingsFileWriter::shouldWriteEveryEntryInIndexOrder()
{
    QFETCH(QByteArray, kept);
    const MasterCatalogue &catalogue = TestCatalogue();
    const SettingValues values = defaultValues();

    const QByteArray bytes = SettingsFileBytes(values, catalogue, kept);

    QVERIFY(bytes.endsWith("\r\n"));
    // One CR LF per setting plus one per kept line. Nothing else ends a line.
    QCOMPARE(bytes.count("\r\n"), SettingCount + kept.count("\r\n"));
    qsizetype at = 0;
    for (int i = 1; i <= SettingCount; ++i) {
        // Each line must be exactly what SettingsFileLine gives for that entry, in index order
        // with nothing in between.
        const QByteArray line = SettingsFileLine(catalogue.MasterSettings[i], values[i]);
        QVERIFY2(bytes.sliced(at).startsWith(line), qPrintable(u"line %1"_s.arg(i)));
        at += line.size();
    }
    // The kept lines come last, exactly as they were passed in.
    QCOMPARE(bytes.sliced(at), kept);
}

void tst_SettingsFileWriter::shouldReadBackWhatItWrote()
{
    SettingValues values = defaultValues();
    // Values that test Latin-1 characters, an empty value, a long value, a negative number and
    // spaces at both ends.
    values[1] = u"caf\u00e9 \u00ff ~"_s;
    values[2].clear();
    values[3] = QString(250, u'w');
    values[173] = u"-500"_s;
    values[287] = u" 12 "_s;
    const QByteArray kept = "Note:SettingName:x\r\n  Owner \r\n"_ba;
    QTemporaryDir folder;
    const QString path = folder.filePath(u"round.set"_s);
    // An old file with content, so the save must replace it completely.
    QVERIFY(writeFile(path, "old content that is longer than nothing\r\n"_ba));

    const SettingsFileWrite write =
        WriteSettingsFileBytes(path, SettingsFileBytes(values, TestCatalogue(), kept));
    QVERIFY2(write.ok(), qPrintable(write.message(path)));
    QCOMPARE(write.message(path), QString());

    const SettingsFileRead read = ReadSettingsFile(path, TestCatalogue());
    QVERIFY2(read.ok(), qPrintable(read.message(path)));
    QVERIFY(!read.lacksSettings());
    // The two kept lines are counted as lines but not as settings.
    QCOMPARE(read.lineCount, SettingCount + 2);
    QCOMPARE(read.settingCount, SettingCount);
    QCOMPARE(read.keptLines, kept);
    for (int i = 1; i <= SettingCount; ++i)
        QVERIFY2(read.values[i] == values[i], qPrintable(u"setting %1"_s.arg(i)));
    // No temporary or backup file is left next to the saved one.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"round.set"_s});
}

void tst_SettingsFileWriter::shouldSaveNoMoreThanAnyFileHolds_data()
{
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("as much as any file holds") << QByteArray();
    QTest::newRow("a kept line more") << "Note:x\r\n"_ba;
}

// Values pasted or imported can add up to more than any open takes back; what
// is saved reads back whole.
void tst_SettingsFileWriter::shouldSaveNoMoreThanAnyFileHolds()
{
    QFETCH(QByteArray, kept);
    SettingValues values = defaultValues();
    values[1] = QString(LongestSettingValue, u'v');
    // Setting 2 is emptied before the measurement so it adds nothing. It is then given exactly the
    // room left, so values and kept lines come to LargestSettingsContent.
    values[2].clear();
    values[2] = QString(LargestSettingsContent - SettingsContentSize(values, {}), u'w');
    QTemporaryDir folder;
    const QString path = folder.filePath(u"zone.set"_s);
    const QByteArray old = "S:K:1:*\r\n"_ba;
    QVERIFY(writeFile(path, old));

    // SaveSettingsFile builds the bytes from the values and kept lines before writing them.
    const SettingsFileWrite write = SaveSettingsFile(path, values, TestCatalogue(), kept);

    if (kept.isEmpty()) {
        QVERIFY2(write.ok(), qPrintable(write.message(path)));
        const SettingsFileRead read = ReadSettingsFile(path, TestCatalogue());
        QVERIFY2(read.ok(), qPrintable(read.message(path)));
        // At exactly the limit the save reads back whole.
        QVERIFY(read.values == values);
        return;
    }
    // One kept line over the limit is refused as a write error, before the old file is touched.
    QCOMPARE(write.message(path),
             u"Error writing in file: "_s + path +
                 u"\r\n\r\nThe values and the lines that name no setting hold more than "
                 u"2097152 bytes"_s);
    QCOMPARE(fileContent(path), old);
}

void tst_SettingsFileWriter::shouldRefuseATargetItCannotOpen_data()
{
    QTest::addColumn<QString>("target");
    // A null description means the system's, whichever it is.
    QTest::addColumn<QString>("description"); // null: the system's, whichever it is

    const QString notRegular = u"Not a regular file"_s;
    QTest::newRow("an existing directory") << u"folder"_s << qt_error_string(EISDIR);
    QTest::newRow("a missing folder") << u"nowhere/x.set"_s << QString();
    QTest::newRow("a pipe") << u"pipe"_s << notRegular;
    QTest::newRow("a symbolic link to a pipe") << u"pipe link"_s << notRegular;
    QTest::newRow("a device node") << u"device"_s << notRegular;
    QTest::newRow("a symbolic link to a device node") << u"device link"_s << notRegular;
}

void tst_SettingsFileWriter::shouldRefuseATargetItCannotOpen()
{
    QFETCH(QString, target);
    QFETCH(QString, description);
    QTemporaryDir folder;
    const auto name = [&folder](const char *entry) {
        return QFile::encodeName(folder.filePath(QString::fromLatin1(entry)));
    };
    QVERIFY(QDir(folder.path()).mkdir(u"folder"_s));
    QVERIFY(mkfifo(name("pipe").constData(), 0666) == 0);
    // Relative targets, so each link resolves inside the temporary folder.
    QVERIFY(symlink("pipe", name("pipe link").constData()) == 0);
    // The null device's numbers, on a node of this folder's own.
    const bool device = mknod(name("device").constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    QVERIFY(symlink("device", name("device link").constData()) == 0);
    if (target.startsWith(u"device"_s) && !device)
        QSKIP("only the superuser can make a device node");
    // Every entry before the write, to show afterwards that the failed write made, removed or
    // replaced nothing.
    const QMap<QString, NodeStatus> before = nodes(folder.path());
    const QString path = folder.filePath(target);

    const SettingsFileWrite write = WriteSettingsFileBytes(path, "S:K:1:*\r\n"_ba);

    QCOMPARE(int(write.failure), int(Failure::Open));
    QVERIFY(!write.errorDescription.isEmpty());
    if (!description.isNull())
        QCOMPARE(write.errorDescription, description);
    QCOMPARE(write.message(path),
             u"Error opening file: "_s + path + u"\r\n\r\n"_s + write.errorDescription);
    QCOMPARE(nodes(folder.path()), before);
    // The target directory stays empty, so nothing was created inside it.
    QVERIFY(QDir(folder.filePath(u"folder"_s)).isEmpty());
}

void tst_SettingsFileWriter::shouldWriteTheFileALinkLeadsTo_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("a link to a file") << true;
    QTest::newRow("a link to a missing file") << false;
}

void tst_SettingsFileWriter::shouldWriteTheFileALinkLeadsTo()
{
    QFETCH(bool, fileExists);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(u"real"_s));
    const QString file = folder.filePath(u"real/zone.set"_s);
    if (fileExists)
        QVERIFY(writeFile(file, "S:K:old:*\r\n"_ba));
    const QString link = folder.filePath(u"zone.set"_s);
    // A relative link into "real". In the second row its target does not exist yet.
    QVERIFY(symlink("real/zone.set", QFile::encodeName(link).constData()) == 0);
    const QByteArray bytes = SettingsFileBytes(defaultValues(), TestCatalogue());

    const SettingsFileWrite write = WriteSettingsFileBytes(link, bytes);

    QVERIFY2(write.ok(), qPrintable(write.message(link)));
    // The link is still a link to the same file. The writer wrote through it instead of putting a
    // regular file in its place.
    QCOMPARE(QFileInfo(link).symLinkTarget(), file);
    QCOMPARE(fileContent(file), bytes);
    // Only the target file exists in "real": it is made where missing, and nothing else is left
    // behind.
    QCOMPARE(QDir(folder.filePath(u"real"_s)).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"zone.set"_s});
}

void tst_SettingsFileWriter::shouldKeepWhatTheFileIsBesideItsContent_data()
{
    QTest::addColumn<uint>("owner"); // also the group
    QTest::addColumn<uint>("mode");
    QTest::addColumn<uint>("folderMode");
    QTest::addColumn<bool>("secondName");
    QTest::addColumn<bool>("byNobody");
    QTest::addColumn<bool>("inPlace");
    // An access list and a user attribute: 0 for none, else what the list lets nobody do.
    QTest::addColumn<uint>("accessList");
    QTest::addColumn<bool>("folderAccessList"); // a default one that lets nobody in
    QTest::addColumn<bool>("unnamedFiles");     // else the new file has a name from the start

    // No access list and no user attribute.
    const uint none = 0;
    // Written by the superuser into a fresh file, which still has to end up with the old owner,
    // mode and attributes.
    QTest::newRow("another account's file, replaced by the superuser")
        << uint(Nobody) << 0600u << 0755u << false << false << false << none << false << true;
    // A second hard link means the file has to be written in place so that both names see the new
    // content.
    QTest::newRow("a file with a second name")
        << 0u << 0640u << 0755u << true << false << true << none << false << true;
    // Nobody cannot give a new file to the old owner, so the file is written in place.
    QTest::newRow("another account's file, saved by one who cannot hand a file over")
        << 0u << 0666u << 0777u << false << true << true << none << false << true;
    // The folder refuses new files to nobody, so only writing in place works.
    QTest::newRow("a writable file in a folder that takes no new file")
        << 0u << 0666u << 0555u << false << true << true << none << false << true;
    QTest::newRow("a file with an access list, replaced by its owner")
        << 0u << 0600u << 0777u << false << false << false << MayReadAndWrite << false << true;
    QTest::newRow("a file with an access list, saved by the account it lets in")
        << 0u << 0600u << 0777u << false << true << true << MayReadAndWrite << false << true;
    // A new file here would pick up the folder's default list, which the old file does not have.
    QTest::newRow("a file without an access list in a folder with a default one")
        << 0u << 0664u << 0755u << false << false << false << none << true << true;
    QTest::newRow("a file with an access list in a folder with a default one")
        << 0u << 0600u << 0755u << false << false << false << MayReadAndWrite << true << true;
    QTest::newRow("a read-only file, replaced by the superuser")
        << 0u << 0444u << 0755u << false << false << false << none << false << true;
    QTest::newRow("a file that only others may run, replaced by the superuser")
        << 0u << 0645u << 0755u << false << false << false << none << false << true;
    QTest::newRow("another account's set-group-ID file, replaced by the superuser")
        << uint(Nobody) << 02750u << 0755u << false << false << false << none << false << true;
    // The owner is nobody itself, so the write, done as nobody, replaces the file with a new one.
    QTest::newRow("a set-user-ID file, replaced by its owner")
        << uint(Nobody) << 04755u << 0777u << false << true << false << none << false << true;
    QTest::newRow("a file whose access list lets nobody only read, in a folder with a default one")
        << 0u << 0600u << 0755u << false << false << false << MayRead << true << true;
    // The same case as above, but the child refuses unnamed files, so the writer has to make any
    // new file under a name.
    QTest::newRow("a file whose access list lets nobody only read, in a folder with a default "
                  "one, no unnamed files")
        << 0u << 0600u << 0755u << false << false << false << MayRead << true << false;
    QTest::newRow("a file without an access list in a folder with a default one, no unnamed files")
        << 0u << 0664u << 0755u << false << false << false << none << true << false;
    QTest::newRow("a file with an access list in a folder with a default one, no unnamed files")
        << 0u << 0600u << 0755u << false << false << false << MayReadAndWrite << true << false;
    QTest::newRow("a file with an access list, saved by the account it lets in, no unnamed files")
        << 0u << 0600u << 0777u << false << true << true << MayReadAndWrite << false << false;
    QTest::newRow(
        "another account's set-group-ID file, replaced by the superuser, no unnamed files")
        << uint(Nobody) << 02750u << 0755u << false << false << false << none << false << false;
}

void tst_SettingsFileWriter::shouldKeepWhatTheFileIsBesideItsContent()
{
    QFETCH(uint, owner);
    QFETCH(uint, mode);
    QFETCH(uint, folderMode);
    QFETCH(bool, secondName);
    QFETCH(bool, byNobody);
    QFETCH(bool, inPlace);
    QFETCH(uint, accessList);
    QFETCH(bool, folderAccessList);
    QFETCH(bool, unnamedFiles);
    // Giving files to other accounts and becoming nobody both need the superuser.
    if (geteuid() != 0)
        QSKIP("only the superuser can give files to other accounts");
    QTemporaryDir root;
    const QString folder = sharedFolder(root);
    const QString path = folder + u"/zone.set"_s;
    const QString otherName = folder + u"/other.set"_s;
    QVERIFY(writeFile(path, "S:K:old:*\r\n"_ba));
    // The owner's id is also used as the group.
    QVERIFY(chown(QFile::encodeName(path).constData(), owner, owner) == 0);
    QVERIFY(setMode(path, mode));
    if (accessList != 0 && !giveAccessList(path, accessList))
        QSKIP("this file system keeps no extended attributes or access lists");
    if (folderAccessList && !giveDefaultAccessList(folder))
        QSKIP("this file system keeps no access lists");
    if (secondName)
        QVERIFY(link(QFile::encodeName(path).constData(),
                     QFile::encodeName(otherName).constData()) == 0);
    QVERIFY(setMode(folder, folderMode));
    // The state to compare after the save, taken after every change the case makes.
    const struct stat before = statusOf(path);
    const QMap<QByteArray, QByteArray> attributes = extendedAttributes(path);
    const QByteArray bytes = SettingsFileBytes(defaultValues(), TestCatalogue());
    // Whom the old file keeps out may at no moment write into a file of the folder.
    const bool nobodyKeptOut = !nobodyMayWriteInto(folder);
    int looks = 0;
    bool nobodyGotIn = false;
    // Runs at each stop of the watched child. A file of the folder that nobody could open for
    // writing at any stop, such as one that briefly carries the folder's default list, is recorded
    // here.
    const auto look = [&] {
        ++looks;
        nobodyGotIn = nobodyGotIn || nobodyMayWriteInto(folder);
    };

    bool prepared = false;
    const SettingsFileWrite write = writeInChild(
        path, bytes,
        [&] {
            // Unnamed files are refused first, then the child becomes nobody where the row asks
            // for it.
            return (unnamedFiles || RefuseUnnamedFiles()) && (!byNobody || becomeUnprivileged());
        },
        &prepared, nobodyKeptOut ? look : std::function<void()>());
    // With unnamed files allowed, the first test is true at once, so only a failed
    // RefuseUnnamedFiles can skip here. Otherwise a failure to prepare fails the test.
    if (!prepared && !unnamedFiles)
        QSKIP("cannot take unnamed files away");
    QVERIFY(prepared);

    QVERIFY2(write.ok(), qPrintable(write.message(path)));
    QCOMPARE(fileContent(path), bytes);
    const struct stat after = statusOf(path);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    // The inode stays the same exactly when the file must have been written in place.
    QCOMPARE(after.st_ino == before.st_ino, inPlace);
    // Extended attributes, the access list among them, are the same as before the save.
    QCOMPARE(extendedAttributes(path), attributes);
    QStringList names{u"zone.set"_s};
    if (secondName) {
        QCOMPARE(fileContent(otherName), bytes);
        // The listing is sorted by name, so other.set comes first.
        names.prepend(u"other.set"_s);
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), names);
    QVERIFY(!nobodyGotIn);
    // Skipped after every check has passed, when the child could not be stopped at its calls.
    if (nobodyKeptOut && looks == 0)
        QSKIP("cannot stop the save at its calls to see who may get in");
}

void tst_SettingsFileWriter::shouldMakeANewFileAsAnyOtherOfItsFolder_data()
{
    QTest::addColumn<bool>("folderAccessList"); // a default one
    QTest::addColumn<bool>("unnamedFiles");
    QTest::newRow("a plain folder") << false << true;
    QTest::newRow("a plain folder, no unnamed files") << false << false;
    QTest::newRow("a folder with a default access list") << true << true;
    QTest::newRow("a folder with a default access list, no unnamed files") << true << false;
}

void tst_SettingsFileWriter::shouldMakeANewFileAsAnyOtherOfItsFolder()
{
    QFETCH(bool, folderAccessList);
    QFETCH(bool, unnamedFiles);
    QTemporaryDir folder;
    if (folderAccessList && !giveDefaultAccessList(folder.path()))
        QSKIP("this file system keeps no access lists");
    const QString other = folder.filePath(u"other.set"_s);
    // A file made the ordinary way by the test process, as a reference for the mode and attributes
    // any new file of this folder gets.
    QVERIFY(writeFile(other, {}));
    const QString path = folder.filePath(u"zone.set"_s);
    const QByteArray bytes = SettingsFileBytes(defaultValues(), TestCatalogue());

    bool prepared = false;
    const SettingsFileWrite write =
        writeInChild(path, bytes, unnamedFiles ? stayAsYouAre : RefuseUnnamedFiles, &prepared);
    if (!prepared)
        QSKIP("cannot take unnamed files away");

    QVERIFY2(write.ok(), qPrintable(write.message(path)));
    QCOMPARE(fileContent(path), bytes);
    // The new settings file gets the same mode and attributes as the reference file, the folder's
    // default list included, no more and no less.
    QCOMPARE(statusOf(path).st_mode, statusOf(other).st_mode);
    QCOMPARE(extendedAttributes(path), extendedAttributes(other));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"other.set"_s, u"zone.set"_s}));
}

void tst_SettingsFileWriter::shouldRefuseAFileItMayNotWrite_data()
{
    QTest::addColumn<uint>("folderMode");
    QTest::newRow("in a folder that takes new files") << 0777u;
    QTest::newRow("in a folder that takes no new file") << 0555u;
}

void tst_SettingsFileWriter::shouldRefuseAFileItMayNotWrite()
{
    QFETCH(uint, folderMode);
    QTemporaryDir root;
    const QString folder = sharedFolder(root);
    const QString path = folder + u"/old.set"_s;
    const QByteArray old = "S:K:old:*\r\n"_ba;
    QVERIFY(writeFile(path, old));
    // Read-only for everyone. If the test is not run as the superuser, the child keeps the test's
    // own account, which owns the file and is still refused.
    QVERIFY(setMode(path, 0444));
    QVERIFY(setMode(folder, folderMode));

    bool prepared = false;
    const SettingsFileWrite write = writeInChild(
        path, SettingsFileBytes(defaultValues(), TestCatalogue()), becomeUnprivileged, &prepared);
    // The folder is made writable again whether or not the write ran, so the temporary folder can
    // be removed.
    setMode(folder, 0755);
    if (!prepared)
        QSKIP("cannot run the write without the right to write the file");

    // Access is refused even in a folder that takes new files: the writer does not get around the
    // file's mode by replacing the file.
    QCOMPARE(int(write.failure), int(Failure::Open));
    QCOMPARE(write.errorDescription, qt_error_string(EACCES));
    QCOMPARE(write.message(path),
             u"Error opening file: "_s + path + u"\r\n\r\n"_s + qt_error_string(EACCES));
    QCOMPARE(fileContent(path), old);
    // The old file is unchanged, and no other file was left in the folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"old.set"_s});
}

void tst_SettingsFileWriter::shouldKeepTheOldFileWhenTheNewOneDoesNotFit_data()
{
    QTest::addColumn<bool>("secondName");
    QTest::addColumn<bool>("noFreeInode");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<bool>("unnamedFiles");

    QTest::newRow("a new file, disk full") << false << false << false << true;
    QTest::newRow("a new file, disk full, no unnamed files") << false << false << false << false;
    QTest::newRow("in place for a second name, disk full") << true << false << false << true;
    QTest::newRow("in place for want of an inode, disk full") << false << true << false << true;
    QTest::newRow("in place for want of an inode, room enough") << false << true << true << true;
}

// On a small tmpfs where the test may mount one, else under a file-size limit.
void tst_SettingsFileWriter::shouldKeepTheOldFileWhenTheNewOneDoesNotFit()
{
    QFETCH(bool, secondName);
    QFETCH(bool, noFreeInode);
    QFETCH(bool, fits);
    QFETCH(bool, unnamedFiles);
    QTemporaryDir root;
    const QString folder = root.filePath(u"small"_s);
    QVERIFY(QDir(root.path()).mkdir(u"small"_s));
    // Stays mounted until the end of the test. Without the right to mount, the rows that only need
    // a full disk use the file-size limit instead.
    const SmallFileSystem small(folder);
    if (!small.mounted() && (noFreeInode || fits))
        QSKIP("cannot mount a small file system");
    const QString path = folder + u"/zone.set"_s;
    const QString otherName = folder + u"/other.set"_s;
    const QByteArray old = "S:K:old:*\r\n"_ba;
    QVERIFY(writeFile(path, old));
    if (secondName)
        QVERIFY(link(QFile::encodeName(path).constData(),
                     QFile::encodeName(otherName).constData()) == 0);
    // With the size limit instead of the small file system there is nothing to fill, because the
    // limit alone stops the write.
    if (small.mounted() && !fits)
        useUpSpace(folder);
    // With no inode free, no new file can be made, so the writer has to write in place.
    if (noFreeInode)
        QVERIFY(useUpInodes(folder));
    // Taken after the filler files exist, so it shows that the save left no file of its own
    // behind.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    const ino_t inode = statusOf(path).st_ino;
    const QByteArray bytes = SettingsFileBytes(defaultValues(), TestCatalogue());
    // More than the 1000 bytes the size limit allows, so the new content can never fit under it.
    QVERIFY(bytes.size() > 1000);

    bool prepared = false;
    const SettingsFileWrite write = writeInChild(
        path, bytes,
        [&] {
            return (unnamedFiles || RefuseUnnamedFiles()) && (small.mounted() || limitFileSize());
        },
        &prepared);
    if (!prepared)
        QSKIP("cannot limit the size of files or take unnamed files away");

    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), names);
    if (fits) {
        QVERIFY2(write.ok(), qPrintable(write.message(path)));
        QCOMPARE(fileContent(path), bytes);
        // The same inode shows that the file was written in place.
        QCOMPARE(statusOf(path).st_ino, inode);
        return;
    }
    QCOMPARE(int(write.failure), int(Failure::Write));
    QVERIFY(!write.errorDescription.isEmpty());
    QCOMPARE(write.message(path),
             u"Error writing in file: "_s + path + u"\r\n\r\n"_s + write.errorDescription);
    // The old content is intact after the failed write, also through the second name where there
    // is one.
    QCOMPARE(fileContent(path), old);
    if (secondName)
        QCOMPARE(fileContent(otherName), old);
}

QTEST_GUILESS_MAIN(tst_SettingsFileWriter)
#include "tst_SettingsFileWriter.moc"
