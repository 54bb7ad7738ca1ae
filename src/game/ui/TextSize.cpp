/*
 * Keeps the text size percentage between the preference store, the world's text scale and a row of
 * option buttons. A percentage is checked against the offered list both when read and when chosen,
 * so an unlisted one never reaches the scale. The row lights itself from the store at start and
 * again after each choice.
 */
#include "game/ui/TextSize.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/Palette.h"

namespace game {

namespace textSize {
namespace {

bool offered(int percent) {
    return std::find(kPercents.begin(), kPercents.end(), percent) != kPercents.end();
}

}  // namespace

int stored(engine::World& world) {
    const engine::PreferenceStore* store = world.preferences();
    const int percent = store ? store->getInt(keys::textSize) : kPercents.front();
    return offered(percent) ? percent : kPercents.front();
}

void choose(engine::World& world, int percent) {
    if (!offered(percent)) {
        engine::log().error("textSize: " + std::to_string(percent) + " % is not offered");
        return;
    }
    // Without a store the size still applies to the world, but nothing remembers it.
    if (engine::PreferenceStore* store = world.preferences())
        store->setInt(keys::textSize, percent);
    // The scale is a factor, so 125 percent becomes 1.25.
    world.setTextScale(static_cast<float>(percent) / 100.0f);
}

void applyStored(engine::World& world) {
    world.setTextScale(static_cast<float>(stored(world)) / 100.0f);
}

}  // namespace textSize

void TextSizeOptions::start() {
    light(textSize::stored(world()));
}

void TextSizeOptions::choose(int percent) {
    GlobalFunctions::playButtonClick(world());
    textSize::choose(world(), percent);
    light(percent);
}

void TextSizeOptions::light(int percent) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        engine::GameObject* option = options[i].get();
        if (!option) {
            engine::log().error("TextSizeOptions: option " + std::to_string(i) + " missing on " +
                                engine::pathOf(gameObject()));
            // One missing option doesn't keep the others from being coloured.
            continue;
        }
        if (auto* face = engine::requireComponent<engine::ColorRect>(*option)) {
            // The index serves both arrays, so an option placed out of order would light for the
            // wrong size: 125 lights index 1.
            face->setColor(textSize::kPercents[i] == percent ? palette::kCaramel : palette::kCream);
        }
    }
}

}  // namespace game
