#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace backend {

// The folder the game's art and fonts are read from.
class AssetRoot {
public:
    explicit AssetRoot(std::filesystem::path directory) : directory_(std::move(directory)) {}

    // $BRASOVA_ASSETS when set, else an assets/ folder beside the executable or one level
    // above it (a build tree), else where `cmake --install` put it (share/brasova/assets
    // beside bin/), else the source tree's assets/.
    static AssetRoot locate();
    // The folder of the running program.
    static std::optional<std::filesystem::path> programDirectory();

    const std::filesystem::path& directory() const { return directory_; }
    // "Graphics/INGAME Top GUI/clock1" -> <root>/Graphics/INGAME Top GUI/clock1.svg
    std::filesystem::path spriteFile(std::string_view resourcePath) const;
    // The first .ttf under fonts/ (by name), else the system's DejaVu Sans Bold.
    std::optional<std::filesystem::path> fontFile() const;

private:
    std::filesystem::path directory_;
};

}  // namespace backend
