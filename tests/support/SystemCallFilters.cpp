#include "SystemCallFilters.h"

#include <cerrno>
#include <cstddef>
#include <iterator>
#include <vector>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

#if defined(__x86_64__)
constexpr __u32 ThisArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr __u32 ThisArchitecture = AUDIT_ARCH_AARCH64;
#else
constexpr __u32 ThisArchitecture = 0;
#endif

// The low half of a call's argument; both architectures are little-endian.
constexpr __u32 argumentAt(int argument)
{
    return __u32(offsetof(seccomp_data, args) + sizeof(__u64) * unsigned(argument));
}

constexpr __u32 UnnamedFlag = O_TMPFILE & ~O_DIRECTORY;

// Every call that can make a file or a name for one, or change who may use a file.
constexpr long FileCalls[] = {
#ifdef __NR_open
    __NR_open,      __NR_creat,     __NR_mknod,       __NR_link,         __NR_symlink,
    __NR_rename,    __NR_chmod,     __NR_chown,       __NR_lchown,
#endif
#ifdef __NR_renameat
    __NR_renameat,
#endif
#ifdef __NR_openat2
    __NR_openat2,
#endif
#ifdef __NR_fchmodat2
    __NR_fchmodat2,
#endif
    __NR_openat,    __NR_mknodat,   __NR_linkat,      __NR_symlinkat,    __NR_renameat2,
    __NR_fchmod,    __NR_fchmodat,  __NR_fchown,      __NR_fchownat,     __NR_setxattr,
    __NR_lsetxattr, __NR_fsetxattr, __NR_removexattr, __NR_lremovexattr, __NR_fremovexattr,
};

// Lets the calls of other architectures through, and loads the call's number.
std::vector<sock_filter> programStart()
{
    return {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ThisArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
}

sock_fprog filterOf(std::vector<sock_filter> &program)
{
    return {static_cast<unsigned short>(program.size()), program.data()};
}

} // namespace

bool RefuseUnnamedFiles()
{
    if (ThisArchitecture == 0)
        return false;
    std::vector<sock_filter> program = programStart();
    const auto add = [&program](sock_filter instruction) { program.push_back(instruction); };
#ifdef __NR_open
    // open(path, flags, mode): its flags go to the test below.
    add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_open, 0, 2));
    add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argumentAt(1)));
    add(BPF_JUMP(BPF_JMP | BPF_JA, 2, 0, 0));
#endif
    // openat(folder, path, flags, mode)
    add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 2));
    add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argumentAt(2)));
    add(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, UnnamedFlag, 1, 0));
    add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)));
    const sock_fprog filter = filterOf(program);
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

int StopAtFileCalls()
{
    if (ThisArchitecture == 0)
        return -1;
    std::vector<sock_filter> program = programStart();
    const auto count = std::size(FileCalls);
    // Each match jumps over the matches after it and the allowing return.
    for (std::size_t i = 0; i < count; ++i)
        program.push_back(
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(FileCalls[i]), __u8(count - i), 0));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    const sock_fprog filter = filterOf(program);
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return -1;
    return int(
        syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter));
}
