/*
 * Reduces the .json files directly inside a folder to one short text, so that two sets of data can
 * be compared. Each file adds its name and then its bytes to a single running hash, which makes
 * the order of the files matter.
 */
#include "app/replay/DataFingerprint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace app::replay {
namespace {

constexpr std::uint64_t kFnvOffset = 1469598103934665603ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

void mix(std::uint64_t& hash, const std::string& bytes) {
    for (const char c : bytes) {
        // Plain char may be signed; without the cast a byte above 127 would be sign-extended and
        // change the upper bits as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    }
    // A separator, so that moving bytes from one file to the next changes the hash.
    hash ^= 0xffu;
    hash *= kFnvPrime;
}

}  // namespace

std::string dataFingerprint(const std::filesystem::path& dataDir) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so without the sort equal folders could give
    // different results.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = kFnvOffset;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        mix(hash, file.filename().string());
        mix(hash, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    char text[32];
    std::snprintf(text, sizeof text, "fnv1a64:%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace app::replay
