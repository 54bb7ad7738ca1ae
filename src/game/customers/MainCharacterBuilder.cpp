#include "game/customers/MainCharacterBuilder.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/characters/CharacterRig.h"
#include "game/kitchen/TappableDish.h"
#include "game/kitchen/UnlockItem.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

// Where the held-out hands carry a plate, from the feet in design pixels (y down), and the
// plate's size, for the rig at scale 1.
constexpr engine::Vec2 kLeftHandPx{-55.0f, -115.0f};
constexpr engine::Vec2 kRightHandPx{65.0f, -115.0f};
constexpr engine::Vec2 kPlatePx{120.0f, 84.0f};  // the food pictures' proportions
constexpr engine::Vec2 kProfitBadgePx{44.0f, 44.0f};

engine::Handle<engine::GameObject> addHandSlot(engine::GameObject& dishes, const char* name,
                                               engine::Vec2 centrePx, float scale) {
    engine::GameObject& slot = dishes.world().createObject(name, &dishes);
    engine::setPixelRect(slot.transform(), centrePx * scale, kPlatePx * scale);
    slot.addComponent<UnlockItem>().Unlocked = true;  // both hands work in every level
    // Food put straight into the hand shows here; a tap on it counts for the throw-away.
    slot.addComponent<engine::Image>().preserveAspect = true;
    // Shown on a carried plate while the profit booster is in force.
    engine::Image& badge = widgets::makeImage(
        slot, kHandProfitBadge, "Graphics/Boosters/profit_badge",
        engine::Vec2{kPlatePx.x * 0.5f, -kPlatePx.y * 0.5f} * scale, kProfitBadgePx * scale);
    badge.raycastTarget = false;
    badge.gameObject().setActive(false);
    auto& dish = slot.addComponent<TappableDish>();
    dish.ProfitBioImage = badge.gameObject().handle();
    slot.addComponent<engine::Button>().addListener([hand = dish.handleAs<TappableDish>()] {
        if (TappableDish* d = hand.get()) d->triggerFeedCustomers();
    });
    widgets::padTapArea(slot);
    slot.setActive(false);  // shown while it holds a plate
    return slot.handle();
}

}  // namespace

mainCharacter& buildMainCharacter(engine::GameObject& parent, engine::Vec2 feetPx, float scale) {
    engine::World& world = parent.world();
    engine::GameObject& container = world.createObject(kChefContainer, &parent);
    engine::GameObject& chef = world.createObject(mainCharacter::kTag, &container);
    chef.setTag(mainCharacter::kTag);
    engine::setPixelRect(chef.transform(), feetPx, {});
    characters::buildChef(chef, {}, scale);
    engine::GameObject& dishes = world.createObject(mainCharacter::kDishesName, &chef);
    auto& controller = chef.addComponent<mainCharacter>();
    controller.Hands = {addHandSlot(dishes, "LeftHand", kLeftHandPx, scale),
                        addHandSlot(dishes, "RightHand", kRightHandPx, scale)};
    return controller;
}

std::string chefDishesPath() {
    return std::string(kChefContainer) + "/" + mainCharacter::kTag + "/" +
           mainCharacter::kDishesName;
}

}  // namespace game
