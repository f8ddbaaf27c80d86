#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>

// A file written beside the one at a path and put in its place only once
// complete, so that a failure at any step leaves what is at the path as it
// was. Where the file system makes unnamed files it has no name until it is
// complete; elsewhere it has one that cannot be guessed. A file not put in
// place is removed.
class PendingFile {
public:
    // A symbolic link at the path stays: the file it leads to is replaced.
    explicit PendingFile(const QString &path);
    ~PendingFile();
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    // Makes the file for a path where there is none, with the permissions
    // that any new file of its folder gets. False when it cannot be made.
    bool create();
    // Makes the file to replace the one at the path, which has this owner,
    // group and mode. Before a byte goes in, the file has the old one's owner,
    // group and extended attributes (its access control list among them, and
    // none from its folder when the old file had none); until then it is the
    // creator's alone. So at no moment does it let in anyone whom the old file
    // keeps out. False when it cannot be made or made so.
    bool createInPlaceOf(uid_t owner, gid_t group, mode_t mode);
    // False when not every byte could be written.
    bool write(const QByteArray &bytes);
    // Gives the file the old one's permission bits, has the disk keep it and
    // puts it at the path. False when any of this fails.
    bool commit();
    // The system's description of the last failure.
    QString errorString() const;

private:
    bool open(mode_t mode);
    bool openNamed(mode_t mode);
    bool takeName();
    void discard();
    bool fail();

    QByteArray target; // links resolved
    QByteArray folder;
    QByteArray name; // empty while the file has none
    int handle = -1;
    std::optional<mode_t> oldMode;
    bool placed = false;
    int error = 0;
};
