#pragma once

#include <QByteArray>

#include <functional>

// How a child process of RunInChild ended.
struct ChildOutcome {
    bool exited = false; // it returned from its work, rather than being ended by a signal
    int signal = 0;      // the signal that ended it, if one did
    QByteArray report;   // what its work returned
};

// Runs `work` in a forked child process, so that a size limit, another account
// or a signal that it meets does not reach the test, and hands back what the
// work returned.
ChildOutcome RunInChild(const std::function<QByteArray()> &work);

// Runs `work` as RunInChild does, but the child stops before every call that
// makes a file or a name for one, or changes who may use a file, and `look`
// runs in this process at each stop and once more when the work is done: so
// `look` sees every state the work leaves the files in. Where the child cannot
// be stopped so, `look` never runs.
ChildOutcome RunWatchingFileCalls(const std::function<QByteArray()> &work,
                                  const std::function<void()> &look);
