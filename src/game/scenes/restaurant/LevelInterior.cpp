#include "game/scenes/restaurant/LevelInterior.h"

#include <array>

#include "game/core/GameConstant.h"
#include "game/meta/InteriorUpgrades.h"
#include "game/progress/StoreKeys.h"
#include "game/scenes/interior/InteriorDecor.h"
#include "game/ui/WidgetFactory.h"

namespace game::restaurant {
namespace {

// From the canvas centre, in design pixels. The customers stand from x 400 to 1500 (canvas
// pixels) with their bubbles above: the items keep to the ends of the room, feet on the
// floor line at y 470, the TV high on the left wall.
constexpr std::array<interior::ItemPlacement, 4> kPlacements{{
    {keys::tv, {-830, -335}, {170, 142}},
    {keys::aquarium, {-825, -155}, {230, 170}},
    {keys::plants, {-645, -145}, {100, 150}},
    {keys::tables, {665, -140}, {180, 139}},
}};

}  // namespace

void buildLevelInterior(engine::GameObject& canvas) {
    engine::GameObject& room = widgets::makeNode(canvas, InteriorUpgrades::kLevelRoomTag, {0, 0});
    room.setTag(InteriorUpgrades::kLevelRoomTag);
    for (int r = 1; r <= GameConstant::RestaurantsNumber; ++r) {
        interior::buildRestaurantItems(room, r, kPlacements);
    }
    room.addComponent<InteriorUpgrades>();
}

}  // namespace game::restaurant
