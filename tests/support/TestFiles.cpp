/*
 * Helpers that write settings fixtures through the program's own writer and make special file
 * nodes for tests.
 */
#include "TestFiles.h"

#include "SettingsFileWriter.h"
#include "TestCatalogue.h"

#include <QFile>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

SettingValues DefaultValues()
{
    SettingValues values = EmptySettingValues();
    // Settings are numbered from 1 to SettingCount inclusive; slot 0 keeps whatever
    // EmptySettingValues gave it.
    for (int i = 1; i <= SettingCount; ++i)
        values[i] = TestCatalogue().MasterSettings[i].Default;
    return values;
}

QString WriteSettingsFileFixture(const QString &folder, const QString &name,
                                 const SettingValues &values)
{
    const QString path = folder + u'/' + name;
    QFile file(path);
    // A failure to open or write ends the test program, so callers never get a path to a missing
    // fixture.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(SettingsFileBytes(values, TestCatalogue())) < 0)
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives empty bytes, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

bool makeSocket(const QByteArray &name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed, so a name shorter than sun_path stays zero-terminated; a name of 107
    // bytes in a 108-byte sun_path fits, one of 108 is refused.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int handle = socket(AF_UNIX, SOCK_STREAM, 0);
    if (handle < 0)
        return false;
    // The socket stays at the path after its handle is closed.
    const bool bound = bind(handle, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    close(handle);
    return bound;
}

} // namespace

bool MakeNode(const QString &path, const QString &kind)
{
    // Converted to the local file-name encoding that the POSIX calls below expect.
    const QByteArray name = QFile::encodeName(path);
    if (kind == u"folder")
        return mkdir(name.constData(), 0777) == 0;
    if (kind == u"pipe")
        return mkfifo(name.constData(), 0666) == 0;
    if (kind == u"socket")
        return makeSocket(name);
    if (kind == u"device")
        return symlink("/dev/null", name.constData()) == 0;
    // An unknown kind makes nothing and reports failure.
    return false;
}
