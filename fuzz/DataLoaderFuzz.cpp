// Arbitrary bytes through the level and interior loaders and the checks of what they load:
// whatever the input, no crash and no sanitizer report. The checks also run on records that
// loaded only in part, so odd values reach them without a perfect document around them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/core/DataValidator.h"
#include "game/core/LevelDataLoader.h"
#include "game/meta/InteriorDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto levels = game::parseLevelDatabase(text);
    game::checkLevelDatabase(levels.data);
    const auto interior = game::parseInteriorTable(text);
    game::checkInteriorTable(interior.data);
    return 0;
}
