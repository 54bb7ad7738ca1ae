#include "game/templates/MapTemplates.h"

#include "engine/core/World.h"
#include "game/map/LevelSelect.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

void buildAvatar(engine::GameObject& marker) {
    // Only a picture: taps go through to the level button under it.
    widgets::makeImage(marker, "Pin", "Graphics/Map/avatar", {0, 0}, {110, 130}).raycastTarget =
        false;
}

}  // namespace

void registerMapTemplates(engine::World& world) {
    world.resources().registerTemplate(LevelSelect::kMarkerTemplate, buildAvatar);
}

}  // namespace game
