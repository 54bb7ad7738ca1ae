/*
 * Builds the room in two passes per restaurant: the items come first, then each is found again by
 * name and given its bullets, sparkles and button. The same placement table drives both passes, so
 * names and positions agree. The InteriorUpgrades component is created before them because the
 * buttons call back into it through a handle.
 */
#include "game/scenes/interior/InteriorRoom.h"

#include <array>

#include "engine/anim/ParticleSystem.h"
#include "game/core/GameConstant.h"
#include "game/meta/InteriorUpgrades.h"
#include "game/progress/StoreKeys.h"
#include "game/scenes/interior/InteriorDecor.h"
#include "game/ui/SparkleBurst.h"
#include "game/ui/WidgetFactory.h"

namespace game::interior {
namespace {

using engine::Vec2;
namespace w = widgets;

// Every item stands with its feet on the floor line at y 260 (design pixels from the
// centre), its bullets and its button in one row below.
constexpr float kFloorLine = 260.0f;
constexpr float kBulletsY = 300.0f;
constexpr float kButtonY = 370.0f;
constexpr float kButtonScale = 0.8f;
constexpr float kBulletSpacing = 50.0f;

// Turns the feet position into the centre that ItemPlacement wants: the tv, 300 high, gets y = 260
// - 150 = 110.
constexpr ItemPlacement standing(std::string_view item, float x, Vec2 size) {
    return {item, {x, kFloorLine - size.y / 2}, size};
}

constexpr std::array<ItemPlacement, 4> kPlacements{{
    standing(keys::aquarium, -640, {420, 350}),
    standing(keys::tv, -220, {360, 300}),
    standing(keys::tables, 250, {460, 354}),
    standing(keys::plants, 700, {230, 345}),
}};

void buildBullets(engine::GameObject& item, float y) {
    engine::GameObject& bullets = w::makeNode(item, InteriorUpgrades::kLevelBullets, {0, y});
    for (int i = 1; i <= GameConstant::maxInteriorUpgradeLevelPerItem; ++i) {
        // The 2 centres a row of three: slots 1, 2 and 3 land at x -50, 0 and 50. Another maximum
        // would need another middle.
        const float x = (static_cast<float>(i) - 2.0f) * kBulletSpacing;
        engine::Image& slot = w::makeImage(bullets, InteriorUpgrades::bulletName(i),
                                           kBulletEmptyArt, {x, 0}, {40, 40});
        slot.raycastTarget = false;
        // The full bullet lies inside the empty slot, so filling a slot takes only activating this
        // child.
        engine::Image& full = w::makeImage(slot.gameObject(), InteriorUpgrades::kBulletFull,
                                           kBulletFullArt, {0, 0}, {40, 40});
        full.raycastTarget = false;
        full.gameObject().setActive(false);
    }
}

// Bullets, sparkles and the button of each item of one restaurant.
void buildItemControls(engine::GameObject& restaurant, InteriorUpgrades& room) {
    const auto controller = room.handleAs<InteriorUpgrades>();
    for (const ItemPlacement& placement : kPlacements) {
        engine::GameObject* item = restaurant.find(placement.item);
        if (!item) continue;  // built just before from the same table
        // Children are placed from the item's centre, so the row heights are converted. The
        // aquarium is centred at y 85, giving 175 here and bullets at 300 - 260 + 175 = 215, which
        // is 300 in the room again.
        const float fromCentre = kFloorLine - placement.centre.y;
        buildBullets(*item, kBulletsY - kFloorLine + fromCentre);
        makeSparkleBurst(w::makeNode(*item, InteriorUpgrades::kParticles, {0, 0})
                             .addComponent<engine::ParticleSystem>(),
                         36, 2.5f, false);
        // The captured name is a view into the constant table, so it outlives the button; the
        // handle makes a press do nothing once the controller is gone.
        engine::Button& button = w::makeButton(*item, "UpgradeButton", "UI/button_green", "Upgrade",
                                               {0, kButtonY - kFloorLine + fromCentre},
                                               [controller, name = placement.item] {
                                                   if (InteriorUpgrades* self = controller.get())
                                                       self->showPopup(name);
                                               });
        button.gameObject().transform().setLocalScale(kButtonScale);
    }
}

}  // namespace

InteriorUpgrades& buildInteriorRoom(engine::GameObject& canvas) {
    engine::GameObject& room = w::makeNode(canvas, InteriorUpgrades::kRoomTag, {0, 0});
    room.setTag(InteriorUpgrades::kRoomTag);
    auto& controller = room.addComponent<InteriorUpgrades>();
    for (int r = 1; r <= GameConstant::RestaurantsNumber; ++r) {
        buildItemControls(buildRestaurantItems(room, r, kPlacements), controller);
    }
    return controller;
}

}  // namespace game::interior
