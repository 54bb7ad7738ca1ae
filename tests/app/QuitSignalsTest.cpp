#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ostream>

#include "app/QuitSignals.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"

namespace {

struct QuitSignal {
    const char* name;
    int number;
};

std::ostream& operator<<(std::ostream& out, const QuitSignal& s) {
    return out << s.name;
}

// Runs `child` in a child process; its status as waitpid gives it.
template <typename Child>
int statusOfChild(Child child) {
    const pid_t pid = fork();
    if (pid == 0) {
        child();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

class QuitSignalsTest : public ::testing::TestWithParam<QuitSignal> {};

// The first signal is only recorded and stops the headless frames; a second one ends the
// process as it would without the handler.
TEST_P(QuitSignalsTest, TheFirstStopsTheFramesAndTheSecondEndsTheProcess) {
    const int signal = GetParam().number;
    const int status = statusOfChild([signal] {
        const app::QuitSignals quitSignals;
        engine::World world;
        engine::HeadlessRunner runner(world);
        runner.frames(1);
        if (app::QuitSignals::received() != 0) _exit(2);
        raise(signal);
        if (app::QuitSignals::received() != signal) _exit(3);
        try {
            runner.frames(1);
            _exit(4);
        } catch (const engine::HeadlessRunner::Stopped&) {
        }
        raise(signal);
        _exit(5);
    });
    ASSERT_FALSE(WIFEXITED(status)) << "the child exited with " << WEXITSTATUS(status);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(app::QuitSignals::name(signal), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalsTest,
                         ::testing::Values(QuitSignal{"SIGTERM", SIGTERM},
                                           QuitSignal{"SIGINT", SIGINT},
                                           QuitSignal{"SIGHUP", SIGHUP}),
                         ::testing::PrintToStringParamName());

// A game run inside a test leaves the test's own handling as it was.
TEST(QuitSignals, GoingPutsBackTheHandlersFoundAndLetsFramesRun) {
    const int status = statusOfChild([] {
        std::signal(SIGTERM, SIG_IGN);
        { const app::QuitSignals quitSignals; }
        raise(SIGTERM);  // ignored again
        engine::World world;
        engine::HeadlessRunner(world).frames(1);
    });
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
