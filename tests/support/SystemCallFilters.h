#pragma once

// Filters on the system calls of this process and of the processes it starts
// from now on. They cannot be undone, so they are for a child process.

// Makes the file systems refuse to make unnamed files, as NFS and many FUSE
// file systems do: opening one fails with EOPNOTSUPP. False where this cannot
// be set up.
bool RefuseUnnamedFiles();

// Stops the process before every call that makes a file or a name for one, or
// changes a file's owner, mode or extended attributes, until the holder of the
// returned handle lets the call go on (a seccomp listener). -1 where this
// cannot be set up.
int StopAtFileCalls();
