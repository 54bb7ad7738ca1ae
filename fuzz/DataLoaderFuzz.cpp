// Arbitrary bytes through the level, interior and recipe loaders and the checks of what they
// load: whatever the input, no crash and no sanitizer report. The checks also run on records
// that loaded only in part, so odd values reach them without a perfect document around them;
// the orders check takes the levels and the recipes read from the same input.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/core/DataValidator.h"
#include "game/core/LevelDataLoader.h"
#include "game/kitchen/RecipeDataLoader.h"
#include "game/meta/InteriorDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto levels = game::parseLevelDatabase(text);
    game::checkLevelDatabase(levels.data);
    const auto interior = game::parseInteriorTable(text);
    game::checkInteriorTable(interior.data);
    const auto recipes = game::parseRecipeCatalog(text);
    game::checkRecipeCatalog(recipes.data);
    game::checkLevelOrders(levels.data, recipes.data);
    return 0;
}
