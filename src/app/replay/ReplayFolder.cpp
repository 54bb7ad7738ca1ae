/*
 * Writes finished replays to disk on a background task and prunes the oldest files. store() first
 * waits for the previous write, so one object has at most one write running; flush() collects that
 * write's result and logs a problem. Listing and pruning both rely on file names that sort by
 * start time.
 */
#include "app/replay/ReplayFolder.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "app/replay/SteppedClock.h"
#include "engine/Log.h"

namespace app::replay {
namespace {

// "20261225-043658-123-r1-l2.replay.jsonl": names sort in the order the levels started.
std::string fileName(const Start& start) {
    const std::int64_t micros = start.clockMicros;
    const std::time_t seconds = static_cast<std::time_t>(micros / 1'000'000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    // Fixed widths with leading zeros make text order match time order. For 1,500,123,456
    // microseconds the seconds are 1500 and the milliseconds 123.
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d-%03d-r%d-l%d", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(micros / 1000 % 1000), start.restaurant, start.level);
    return text;
}

bool isReplayFile(const std::filesystem::path& file) {
    return file.filename().string().ends_with(ReplayFolder::kSuffix);
}

std::vector<std::filesystem::path> replayFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code given, a missing folder yields an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && isReplayFile(entry.path())) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The worker's part; the problem, or "".
std::string write(const std::filesystem::path& folder, std::size_t keep, const Replay& replay) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot make the replay folder " + folder.string() + ": " + error.message();
    const std::string base = fileName(replay.start);
    std::filesystem::path file = folder / (base + ReplayFolder::kSuffix);
    // Two levels never start in the same millisecond; should they, neither is lost.
    for (int copy = 2; std::filesystem::exists(file); ++copy)
        file = folder / (base + "-" + std::to_string(copy) + ReplayFolder::kSuffix);
    // The name no longer ends in the replay suffix, so a half-written file is neither listed nor
    // counted when pruning.
    const std::filesystem::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << toJsonLines(replay);
        // Closed before the test, so that an error in writing out the last buffered bytes is seen
        // as well.
        out.close();
        if (!out) {
            std::filesystem::remove(part, error);
            return "cannot write the replay " + file.string();
        }
    }
    std::filesystem::rename(part, file, error);
    if (error) return "cannot write the replay " + file.string() + ": " + error.message();
    std::vector<std::filesystem::path> files = replayFiles(folder);
    // With 23 files and 20 to keep, indexes 0 to 2 go. Adding to the index avoids an unsigned
    // subtraction that would wrap when there are fewer files than that.
    for (std::size_t i = 0; i + keep < files.size(); ++i) std::filesystem::remove(files[i], error);
    return "";
}

}  // namespace

ReplayFolder::ReplayFolder(std::filesystem::path folder, std::size_t keep)
    : folder_(std::move(folder)), keep_(keep) {}

ReplayFolder::~ReplayFolder() {
    flush();
}

void ReplayFolder::store(Replay replay) {
    flush();
    writing_ = std::async(std::launch::async,
                          [folder = folder_, keep = keep_, replay = std::move(replay)] {
                              return write(folder, keep, replay);
                          });
}

void ReplayFolder::flush() {
    // get() leaves the future invalid, so a second flush returns here.
    if (!writing_.valid()) return;
    if (const std::string problem = writing_.get(); !problem.empty()) engine::log().error(problem);
}

std::vector<std::filesystem::path> ReplayFolder::files() const {
    return replayFiles(folder_);
}

}  // namespace app::replay
