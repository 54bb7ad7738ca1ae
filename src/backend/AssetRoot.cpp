/*
 * Finds the folder of art and fonts and builds file paths in it. locate() tries its places in
 * order and the first match wins; the other lookups then work from the folder chosen.
 */
#include "backend/AssetRoot.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace backend {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSystemFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool isDirectory(const fs::path& p) {
    std::error_code ignored;
    return fs::is_directory(p, ignored);
}

}  // namespace

// Reads the link Linux keeps to the running executable, so the working directory plays no part.
std::optional<fs::path> AssetRoot::programDirectory() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return program.parent_path();
}

AssetRoot AssetRoot::locate() {
    // An empty variable counts as unset; a set one is taken without checking that the folder
    // exists.
    if (const char* fromEnvironment = std::getenv("BRASOVA_ASSETS");
        fromEnvironment && *fromEnvironment) {
        return AssetRoot(fromEnvironment);
    }
    if (const auto exeDir = programDirectory()) {
        for (const fs::path& candidate : {*exeDir / "assets", *exeDir / ".." / "assets",
                                          *exeDir / BRASOVA_INSTALLED_SHARE / "assets"}) {
            if (isDirectory(candidate)) return AssetRoot(candidate.lexically_normal());
        }
    }
    return AssetRoot(BRASOVA_SOURCE_ASSETS);
}

fs::path AssetRoot::spriteFile(std::string_view resourcePath) const {
    // Appended as text, so a dot in the name stays: "a.b" gives "a.b.svg".
    return directory_ / (std::string(resourcePath) + ".svg");
}

std::optional<fs::path> AssetRoot::fontFile() const {
    std::vector<fs::path> fonts;
    std::error_code error;
    // A missing fonts folder sets `error`, which skips the loop and leads to the system font.
    for (fs::recursive_directory_iterator it(directory_ / "fonts", error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".ttf") fonts.push_back(it->path());
    }
    // Directory order is unspecified; the smallest path makes the choice repeatable.
    if (!fonts.empty()) return *std::min_element(fonts.begin(), fonts.end());
    if (fs::exists(kSystemFallbackFont, error)) return fs::path(kSystemFallbackFont);
    return std::nullopt;
}

}  // namespace backend
