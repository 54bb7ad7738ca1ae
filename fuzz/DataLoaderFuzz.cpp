// Arbitrary bytes through the level, interior, kitchen upgrade, recipe and daily reward loaders
// and the checks of what they load: whatever the input, no crash and no sanitizer report. Each
// input is written to a scratch file and read back through the checked reader, as the game reads
// its data. The checks also run on records that loaded only in part, so odd values reach them
// without a perfect document around them; the orders check takes the levels and the recipes read
// from the same input.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "game/core/DataValidator.h"
#include "game/core/LevelDataLoader.h"
#include "game/kitchen/RecipeDataLoader.h"
#include "game/meta/InteriorDataLoader.h"
#include "game/meta/KitchenUpgradesDataLoader.h"

namespace {

// One file per fuzzing process, so that parallel workers never share it; gone at exit.
struct ScratchFile {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("brasova-data-fuzz-" + std::to_string(::getpid()) + ".json");
    // Never made: every picture's art is missing, and the check says so.
    std::filesystem::path noAssets =
        std::filesystem::temp_directory_path() /
        ("brasova-data-fuzz-" + std::to_string(::getpid()) + "-assets");
    ScratchFile() = default;
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFile scratch;
    const std::filesystem::path& file = scratch.path;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto levels = game::loadLevelDatabase(file);
    game::checkLevelDatabase(levels.data);
    const auto interior = game::loadInteriorTable(file);
    game::checkInteriorTable(interior.data);
    const auto kitchen = game::loadKitchenUpgradeTable(file);
    game::checkKitchenUpgradeTable(kitchen.data);
    const auto recipes = game::loadRecipeCatalog(file);
    game::checkRecipeCatalog(recipes.data, scratch.noAssets);
    game::checkLevelOrders(levels.data, recipes.data);
    const auto days = game::loadDailyRewardTable(file);
    game::checkDailyRewardTable(days.data, scratch.noAssets);
    return 0;
}
