#pragma once

#include <cstddef>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "app/replay/Replay.h"

namespace app::replay {

// The `replays/` folder beside the store: one file per level, the newest `keep` kept. Files
// are written on a worker, so that the frame a level ends in does not wait for the disk.
class ReplayFolder {
public:
    static constexpr std::size_t kKept = 20;
    static constexpr const char* kSuffix = ".replay.jsonl";

    explicit ReplayFolder(std::filesystem::path folder, std::size_t keep = kKept);
    // Waits for the last file.
    ~ReplayFolder();
    ReplayFolder(const ReplayFolder&) = delete;
    ReplayFolder& operator=(const ReplayFolder&) = delete;

    // Names the file from the level's start (its clock reading, restaurant and level) and
    // writes it whole or not at all; the oldest beyond `keep` go.
    void store(Replay replay);
    // Waits for the file being written; its problem, if any, is logged.
    void flush();

    // The replay files there, oldest first.
    std::vector<std::filesystem::path> files() const;
    const std::filesystem::path& path() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::size_t keep_;
    std::future<std::string> writing_;  // gives the problem, or ""
};

}  // namespace app::replay
