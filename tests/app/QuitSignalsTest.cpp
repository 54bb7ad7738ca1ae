#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/QuitSignals.h"

namespace {

struct QuitSignal {
    const char* name;
    int number;
};

std::ostream& operator<<(std::ostream& out, const QuitSignal& s) {
    return out << s.name;
}

class QuitSignalsTest : public ::testing::TestWithParam<QuitSignal> {};

// In a child: the first signal is only recorded, a second one ends the process as it would
// without the handler.
TEST_P(QuitSignalsTest, TheFirstIsRecordedAndTheSecondEndsTheProcess) {
    const int signal = GetParam().number;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        app::quitSignals::install();
        if (app::quitSignals::received() != 0) _exit(2);
        raise(signal);
        if (app::quitSignals::received() != signal) _exit(3);
        raise(signal);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFEXITED(status)) << "the child exited with " << WEXITSTATUS(status);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(app::quitSignals::name(signal), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalsTest,
                         ::testing::Values(QuitSignal{"SIGTERM", SIGTERM},
                                           QuitSignal{"SIGINT", SIGINT},
                                           QuitSignal{"SIGHUP", SIGHUP}),
                         ::testing::PrintToStringParamName());

}  // namespace
