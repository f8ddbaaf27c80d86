/*
 * Runs a piece of test work in a forked child and returns its report together with how the child
 * ended, so that process-wide changes such as resource limits stay out of the test runner.
 * RunInChild carries the report over a pipe. RunWatchingFileCalls uses a socket pair instead, so
 * the child can also hand over the seccomp notification listener from StopAtFileCalls. The parent
 * then lets each stopped file call continue after running `look`. In both functions the parent
 * reads until end of file and then reaps the child in ended.
 */
#include "ChildProcess.h"

#include "SystemCallFilters.h"

#include <QtGlobal>

#include <cerrno>
#include <cstring>

#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Writes until every byte is sent or a write fails; after a failure the rest is dropped and the
// parent gets a shorter report.
void sendAll(int channel, const QByteArray &bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = write(channel, bytes.constData() + sent, size_t(bytes.size() - sent));
        if (count <= 0)
            break;
        sent += count;
    }
}

// Reads what is there; false at the end.
bool receive(int channel, QByteArray &bytes)
{
    char buffer[4096];
    // Zero means the writer has closed and a negative count means an error; both end the caller's
    // read loop.
    const ssize_t count = read(channel, buffer, sizeof buffer);
    if (count > 0)
        bytes.append(buffer, count);
    return count > 0;
}

ChildOutcome ended(pid_t child, const QByteArray &report)
{
    ChildOutcome outcome;
    outcome.report = report;
    int status = 0;
    // Reaps the child. exited is true only for a normal exit, and signal holds the ending signal,
    // or 0 if no signal ended it.
    waitpid(child, &status, 0);
    outcome.exited = WIFEXITED(status);
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

// Hands the handle over the socket, with one byte that says whether it is one.
void sendHandle(int channel, int handle)
{
    // One data byte is always sent, so recvmsg on the other side returns even when there is no
    // handle; the byte says whether control data follows.
    char valid = handle >= 0 ? 1 : 0;
    iovec part{&valid, 1};
    // Room for one descriptor, aligned as CMSG_FIRSTHDR requires.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    if (handle >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr *header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        // memcpy avoids an unaligned store into the control data.
        memcpy(CMSG_DATA(header), &handle, sizeof(int));
    }
    sendmsg(channel, &message, 0);
}

int receiveHandle(int channel)
{
    char valid = 0;
    iovec part{&valid, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    // MSG_CMSG_CLOEXEC marks the received descriptor close-on-exec. A zero flag byte means the
    // child had no listener to send.
    if (recvmsg(channel, &message, MSG_CMSG_CLOEXEC) != 1 || !valid)
        return -1;
    const cmsghdr *header = CMSG_FIRSTHDR(&message);
    if (header == nullptr || header->cmsg_type != SCM_RIGHTS)
        return -1;
    int handle = -1;
    memcpy(&handle, CMSG_DATA(header), sizeof(int));
    return handle;
}

// Lets one stopped call go on after `look`; false when none was waiting.
bool answerStop(int listener, const std::function<void()> &look)
{
    seccomp_notif stop{};
    if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &stop) != 0)
        return false;
    // `look` runs while the child's call is still held, so it sees the state from before that
    // call.
    look();
    seccomp_notif_resp answer{};
    answer.id = stop.id;
    // The flag tells the kernel to carry out the call as made, instead of returning a result from
    // here.
    answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    return ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer) == 0;
}

// Forks a child that runs `inChild` with its end of the channel, then ends;
// the parent keeps the other end.
pid_t startChild(const int (&channel)[2], const std::function<void(int)> &inChild)
{
    const pid_t child = fork();
    if (child < 0)
        qFatal("cannot start a child process");
    if (child == 0) {
        close(channel[0]);
        inChild(channel[1]);
        // _exit skips the exit handlers and static destructors that the child inherited from the
        // test runner.
        _exit(0);
    }
    // The parent closes its copy of the child's end; otherwise its reads would never see end of
    // file.
    close(channel[1]);
    return child;
}

} // namespace

ChildOutcome RunInChild(const std::function<QByteArray()> &work)
{
    int channel[2];
    if (pipe(channel) != 0)
        qFatal("cannot create a pipe");
    // The lambda runs only in the forked child, which calls work and writes the result to its end
    // of the pipe.
    const pid_t child = startChild(channel, [&](int end) { sendAll(end, work()); });
    QByteArray report;
    // Reads until end of file before waiting for the child, so a large report cannot leave the
    // child blocked on a full pipe.
    while (receive(channel[0], report)) {
    }
    close(channel[0]);
    return ended(child, report);
}

ChildOutcome RunWatchingFileCalls(const std::function<QByteArray()> &work,
                                  const std::function<void()> &look)
{
    int channel[2];
    // A socket pair is used rather than a pipe because only a socket can pass a descriptor.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0)
        qFatal("cannot create a socket pair");
    const pid_t child = startChild(channel, [&](int end) {
        // When no listener could be installed, sendHandle sends a zero flag and the parent watches
        // only the report.
        const int listener = StopAtFileCalls();
        sendHandle(end, listener);
        // Once handed over, the listener is the parent's alone: should the
        // parent end, the stopped calls fail instead of waiting for ever.
        if (listener >= 0)
            close(listener);
        sendAll(end, work());
    });
    const int listener = receiveHandle(channel[0]);
    QByteArray report;
    for (;;) {
        pollfd events[] = {{channel[0], POLLIN, 0}, {listener, POLLIN, 0}};
        // Without a listener, only the report channel is polled. A timeout of -1 waits
        // indefinitely, and an interrupted wait is retried.
        if (poll(events, listener >= 0 ? 2 : 1, -1) < 0) {
            if (errno != EINTR)
                qFatal("cannot wait for the child process");
            continue;
        }
        // A stopped call is answered before the report is read, so the child is not left blocked
        // while its report is pending.
        if (events[1].revents & POLLIN)
            answerStop(listener, look);
        else if (events[0].revents && !receive(channel[0], report))
            break; // the work is done and its report read
    }
    // Once the report has ended, the listener is closed and `look` runs once more to see the final
    // state.
    if (listener >= 0) {
        close(listener);
        look();
    }
    close(channel[0]);
    return ended(child, report);
}
