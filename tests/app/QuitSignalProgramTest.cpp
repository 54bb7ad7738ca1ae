// The game's program itself told to quit by a signal during a level.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/PreferenceStore.h"
#include "platform/Lives.h"
#include "support/ScratchStore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game started with `arguments`, its stderr readable line by line.
class RunningGame {
public:
    explicit RunningGame(std::vector<std::string> arguments) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        arguments.insert(arguments.begin(), BRASOVA_PROGRAM);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, BRASOVA_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        errors_.reset(fdopen(pipeEnds[0], "r"));
    }
    ~RunningGame() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    bool started() const { return pid_ > 0 && errors_; }

    // Reads stderr until a line holds `text`; false at its end. Every line read is kept.
    bool waitForLine(const std::string& text) {
        char line[4096];
        while (fgets(line, sizeof line, errors_.get())) {
            output_ += line;
            if (std::string(line).find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Reads stderr until the game closes it: it has ended.
    void readToEnd() {
        while (waitForLine("\n")) {
        }
    }

    // Signals the game and waits for it; the status as waitpid gives it.
    int signalAndWait(int signal) {
        kill(pid_, signal);
        readToEnd();
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

    const std::string& output() const { return output_; }

private:
    struct Closer {
        void operator()(FILE* file) const { fclose(file); }
    };
    pid_t pid_ = -1;
    std::unique_ptr<FILE, Closer> errors_;
    std::string output_;
};

// A player with no infinite lives left gives up a level in play, which costs a life held
// only in memory; the new try is running when SIGTERM comes. Killed there, the file would
// still hold every life.
TEST(QuitSignalProgram, SigtermDuringALevelSavesWhatTheGameStoredAndQuits) {
    const fs::path dir = testing_support::freshScratchDir();
    const fs::path storeFile = dir / engine::PreferenceStore::kFileName;
    {
        // The first run's own gift of infinite lives is spent already.
        RunningGame seeding({"--headless", "--seconds", "0.1", "--save-dir", dir.string()});
        ASSERT_TRUE(seeding.started());
        seeding.readToEnd();
    }
    {
        engine::PreferenceStore store(storeFile);
        ASSERT_TRUE(store.hasKey(platform::Lives::kInfiniteKey));
        store.setInt(platform::Lives::kInfiniteKey, 0);
        ASSERT_TRUE(store.save());
        ASSERT_EQ(store.getInt(platform::Lives::kCountKey), platform::Lives::kMaxLives);
    }

    RunningGame game(
        {"--headless", "--verbose", "--start", "1", "3", "--tap", "Canvas/MissionPopup/btn-play",
         "--wait", "1", "--tap", "Canvas/GameTopBar/PauseButton", "--wait", "0.5", "--tap",
         "Canvas/PausePopup/Window/Replay", "--seconds", "86400", "--save-dir", dir.string()});
    ASSERT_TRUE(game.started());
    // The level starts again behind the loading screen once the life is spent.
    ASSERT_TRUE(game.waitForLine("SceneLoader: loading \"Restaurant1\"")) << game.output();
    const int status = game.signalAndWait(SIGTERM);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status << "\n" << game.output();
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_NE(game.output().find("brasova: SIGTERM: saved the game to " + storeFile.string()),
              std::string::npos)
        << game.output();

    const engine::PreferenceStore saved(storeFile);
    EXPECT_EQ(saved.getInt(platform::Lives::kCountKey), platform::Lives::kMaxLives - 1);
    EXPECT_EQ(saved.getInt(platform::Lives::kNextLifeKey), platform::Lives::kSecondsPerLife);
}

}  // namespace
