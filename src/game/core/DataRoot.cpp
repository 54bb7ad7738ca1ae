/*
 * Finds the data folder from the program's own location, so the working directory does not matter.
 */
#include "game/core/DataRoot.h"

#include <cstdlib>
#include <system_error>

namespace game {
namespace {

std::filesystem::path executableDirectory() {
    std::error_code error;
    // A link that cannot be read gives an empty path, which rules out every candidate below.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : exe.parent_path();
}

}  // namespace

std::filesystem::path locateDataDirectory() {
    // Taken as it stands, without looking for levels.json; an empty value counts as unset.
    if (const char* env = std::getenv("BRASOVA_DATA"); env && *env) return env;
    const auto exeDir = executableDirectory();
    for (const auto& candidate : {exeDir / "data", exeDir.parent_path() / "data",
                                  (exeDir / BRASOVA_INSTALLED_SHARE / "data").lexically_normal()}) {
        std::error_code error;
        // The error overload makes an unreadable candidate a plain no.
        if (!exeDir.empty() && std::filesystem::is_regular_file(candidate / "levels.json", error))
            return candidate;
    }
    return BRASOVA_SOURCE_DATA;
}

}  // namespace game
