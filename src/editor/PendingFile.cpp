#include "PendingFile.h"

#include "WriteAll.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr char AccessListName[] = "system.posix_acl_access";
constexpr int MaxLinks = 40; // as many as the system follows in one path
constexpr int NameAttempts = 100;

QString resolvedPath(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < MaxLinks && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    // A loop of links is replaced like a file.
    return file.isSymLink() ? path : file.filePath();
}

// A hidden name in the folder that no one can guess, of the same length
// whatever the replaced file's name, so that it always fits.
QByteArray unguessableName(const QByteArray &folder)
{
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = folder + "/.tavrin-";
    for (int i = 0; i < 16; ++i)
        name += Letters[QRandomGenerator::system()->bounded(int(sizeof Letters - 1))];
    return name;
}

// Hands the file to the owner and group; false when this process may not.
bool takeOwnership(int handle, uid_t owner, gid_t group)
{
    struct stat status {};
    if (fstat(handle, &status) != 0)
        return false;
    if (status.st_uid == owner && status.st_gid == group)
        return true;
    return fchown(handle, owner, group) == 0;
}

// A list of names or a value of extended attributes: `read` is asked for the
// size first, then for the bytes. Nothing when either call fails.
template <typename Read> std::optional<QByteArray> readSized(Read read)
{
    const ssize_t size = read(nullptr, 0);
    if (size < 0)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    const ssize_t count = read(bytes.data(), size_t(bytes.size()));
    if (count < 0)
        return std::nullopt;
    bytes.truncate(count);
    return bytes;
}

// Gives the file every extended attribute of the one at `from`, its access
// control list among them, so that saving neither loosens nor tightens who may
// use the file. A list the file took from its folder's default one goes when
// the old file had none. False when an attribute cannot be read or given.
bool copyExtendedAttributes(const QByteArray &from, int handle)
{
    const std::optional<QByteArray> names =
        readSized([&](char *list, size_t size) { return listxattr(from.constData(), list, size); });
    if (!names)
        return errno == ENOTSUP; // a file system without them, where there are none to keep
    bool hadAccessList = false;
    for (const QByteArray &name : names->split('\0')) {
        if (name.isEmpty())
            continue;
        hadAccessList = hadAccessList || name == AccessListName;
        const std::optional<QByteArray> value = readSized([&](char *bytes, size_t size) {
            return getxattr(from.constData(), name.constData(), bytes, size);
        });
        if (!value ||
            fsetxattr(handle, name.constData(), value->constData(), size_t(value->size()), 0) != 0)
            return false;
    }
    return hadAccessList || fremovexattr(handle, AccessListName) == 0 || errno == ENODATA ||
           errno == ENOTSUP;
}

} // namespace

PendingFile::PendingFile(const QString &path)
{
    const QString resolved = resolvedPath(path);
    target = QFile::encodeName(resolved);
    folder = QFile::encodeName(QFileInfo(resolved).absolutePath());
}

PendingFile::~PendingFile()
{
    if (!placed)
        discard();
}

bool PendingFile::create()
{
    constexpr mode_t AnyNewFile = 0666; // less the umask or the folder's default access list
    return open(AnyNewFile);
}

bool PendingFile::createInPlaceOf(uid_t owner, gid_t group, mode_t mode)
{
    // Owner-only also keeps out whom the folder's default access list names:
    // the group bits of the mode limit every entry of the list but the owner's.
    if (!open(S_IRUSR | S_IWUSR))
        return false;
    // The owner first: handing a file over drops some of its attributes.
    if (!takeOwnership(handle, owner, group) || !copyExtendedAttributes(target, handle)) {
        fail();
        discard();
        return false;
    }
    oldMode = mode;
    return true;
}

bool PendingFile::write(const QByteArray &bytes)
{
    return WriteAll(handle, bytes) || fail();
}

bool PendingFile::commit()
{
    // The permission bits come last: handing a file over clears set-user-ID
    // and set-group-ID, and so does writing into it.
    if (oldMode && fchmod(handle, *oldMode & 07777) != 0)
        return fail();
    if (fsync(handle) != 0 || (name.isEmpty() && !takeName()))
        return fail();
    const int closing = ::close(handle);
    handle = -1;
    if (closing != 0 || rename(name.constData(), target.constData()) != 0)
        return fail();
    placed = true;
    return true;
}

QString PendingFile::errorString() const
{
    return qt_error_string(error);
}

bool PendingFile::open(mode_t mode)
{
    handle = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    return handle >= 0 || openNamed(mode);
}

bool PendingFile::openNamed(mode_t mode)
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QByteArray candidate = unguessableName(folder);
        handle = ::open(candidate.constData(),
                        O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, mode);
        if (handle >= 0) {
            name = candidate;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    return fail();
}

// An unnamed file gets a name only once complete, to be renamed over the old
// one, which a link cannot replace.
bool PendingFile::takeName()
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QByteArray candidate = unguessableName(folder);
        if (linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(),
                   AT_SYMLINK_FOLLOW) == 0) {
            name = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

void PendingFile::discard()
{
    if (handle >= 0)
        ::close(handle);
    handle = -1;
    if (!name.isEmpty())
        unlink(name.constData());
    name.clear();
}

bool PendingFile::fail()
{
    error = errno;
    return false;
}
