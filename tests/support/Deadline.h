#pragma once

#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>

// Ends the test program when the work done in its lifetime has not returned
// within `seconds`: an open that waits for a pipe's writer never returns, and
// the test is to fail at once, naming itself, rather than hang until the runner
// gives up.
class Deadline {
public:
    explicit Deadline(unsigned seconds)
    {
        const char *tag = QTest::currentDataTag();
        std::snprintf(report, sizeof report, "FAIL!  : %s(%s) did not return within %u s\n",
                      QTest::currentTestFunction(), tag ? tag : "", seconds);
        std::signal(SIGALRM, [](int) {
            [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, report, strlen(report));
            _exit(1);
        });
        alarm(seconds);
    }
    ~Deadline() { alarm(0); }
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;

private:
    // Written before the alarm, so that its handler only has to hand it out.
    static inline char report[512] = {};
};
