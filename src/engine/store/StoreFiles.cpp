#include "engine/store/StoreFiles.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

namespace engine::storeFiles {

namespace fs = std::filesystem;

namespace {

// Files SQLite keeps beside a database; they belong to it and travel with it.
constexpr std::array<std::string_view, 3> kSideFileSuffixes{"-wal", "-shm", "-journal"};

bool present(const fs::path& file) {
    return fs::exists(fs::symlink_status(file));
}

bool nameTaken(const fs::path& file) {
    return present(file) || std::ranges::any_of(kSideFileSuffixes, [&](std::string_view suffix) {
               return present(withSuffix(file, suffix));
           });
}

// Beside the file, named after the moment it was put aside (for whoever looks into the
// folder; no logic reads it), with a counter when that name is taken already.
fs::path asideName(const fs::path& file, std::string_view label) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &utc);
    const fs::path first = withSuffix(file, "." + std::string(label) + "-" + stamp.data());
    fs::path candidate = first;
    for (int copy = 2; nameTaken(candidate); ++copy) {
        candidate = withSuffix(first, "-" + std::to_string(copy));
    }
    return candidate;
}

}  // namespace

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Side files go first: a fresh store must never meet the old file's write-ahead log.
fs::path moveAside(const fs::path& file, std::string_view label) {
    const fs::path aside = asideName(file, label);
    for (const std::string_view suffix : kSideFileSuffixes) {
        const fs::path sideFile = withSuffix(file, suffix);
        if (present(sideFile)) fs::rename(sideFile, withSuffix(aside, suffix));
    }
    fs::rename(file, aside);
    return aside;
}

void removeSideFiles(const fs::path& file) noexcept {
    for (const std::string_view suffix : kSideFileSuffixes) {
        std::error_code ignored;
        fs::remove(withSuffix(file, suffix), ignored);
    }
}

}  // namespace engine::storeFiles
