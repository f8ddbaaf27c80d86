#include "ChildProcess.h"

#include <QtGlobal>

#include <sys/wait.h>
#include <unistd.h>

ChildOutcome RunInChild(const std::function<QByteArray()> &work)
{
    int channel[2];
    if (pipe(channel) != 0)
        qFatal("cannot create a pipe");
    const pid_t child = fork();
    if (child < 0)
        qFatal("cannot start a child process");
    if (child == 0) {
        close(channel[0]);
        const QByteArray report = work();
        qsizetype sent = 0;
        while (sent < report.size()) {
            const ssize_t count =
                write(channel[1], report.constData() + sent, size_t(report.size() - sent));
            if (count <= 0)
                break;
            sent += count;
        }
        _exit(0);
    }
    close(channel[1]);
    ChildOutcome outcome;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = read(channel[0], buffer, sizeof buffer)) > 0)
        outcome.report.append(buffer, count);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    outcome.exited = WIFEXITED(status);
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}
