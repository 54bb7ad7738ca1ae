/*
 * Fills one upgrade card with the price and experience of the item's next level, and carries out
 * the purchase. start() works out the store key, the offered level and its record, and Upgrade()
 * later charges and pays from these same fields, so start() has to run first. A purchase changes
 * the store before anything is redrawn, because the popup and the room both read their levels back
 * from there.
 */
#include "game/meta/InteriorUpgradesPopupItem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/meta/InteriorUpgrades.h"
#include "game/meta/InteriorUpgradesPopup.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"

namespace game {
namespace {

// The number label of a price plate: its first child.
void showPrice(const engine::Handle<engine::GameObject>& plate, int amount) {
    engine::GameObject* object = plate.get();
    if (!object) return;
    engine::Label* label =
        object->childCount() > 0 ? object->child(0).getComponent<engine::Label>() : nullptr;
    if (!label) {
        engine::log().error("InteriorUpgradesPopupItem: no number label first under " +
                            engine::pathOf(*object));
        return;
    }
    label->text = std::to_string(amount);
}

}  // namespace

std::string_view InteriorUpgradesPopupItem::nameOf(InteriorType type) {
    // The enum values are positions in kInteriorItemNames, so the two must keep the same order:
    // Tables is 2 and names entry 2. at() throws for a value beyond the list.
    return kInteriorItemNames.at(static_cast<std::size_t>(type));
}

void InteriorUpgradesPopupItem::start() {
    engine::World& w = world();
    const std::string_view item = nameOf(interiorType);
    currentRestaurant = LevelsSet::getCurrentRestaurant(w);
    currentLevelName = keys::interior(item, currentRestaurant);
    const int stored = InteriorUpgrades::storedLevel(w, item, currentRestaurant);
    // With a highest level of 3, stored level 1 offers level 2, while stored level 3 would offer 4
    // and is held at 3, so the lookup below stays within the table.
    currentInteriorUpgradeLevel =
        std::min(stored + 1, GameConstant::maxInteriorUpgradeLevelPerItem);
    if (const InteriorUpgradeDB* table = InteriorUpgradeDB::instance()) {
        ItemInfo = table->getInteriorUpgrade(item, currentInteriorUpgradeLevel);
    } else {
        engine::log().error("InteriorUpgradesPopupItem: no interior table for " +
                            engine::pathOf(gameObject()));
    }
    if (engine::Label* xp = XpText.get()) xp->text = "+" + std::to_string(ItemInfo.xp);
    // The fully upgraded card has no price to show.
    if (stored + 1 > GameConstant::maxInteriorUpgradeLevelPerItem) return;
    showPrice(GemsText, ItemInfo.gems);
    showPrice(CoinsText, ItemInfo.coins);
}

void InteriorUpgradesPopupItem::Upgrade() {
    engine::World& w = world();
    // Nothing has changed yet at this point, so a refused payment leaves the level, the experience
    // and the card as they were.
    if (!GlobalFunctions::payCoinsAndGems(w, ItemInfo.coins, ItemInfo.gems)) return;
    GlobalFunctions::AddGameXP(w, ItemInfo.xp);
    LevelsSet::addToStoredInt(w, currentLevelName, 1);
    LevelsSet::addToStoredInt(w, keys::maxInteriorUpgrades(currentRestaurant), 1);
    w.preferences()->save();
    GlobalFunctions::playEffect(w, GlobalFunctions::kCollectGemSound);
    // Hidden before the popup is refreshed, as SetInteriorTypes() only switches cards on and would
    // leave this one showing beside the next.
    gameObject().setActive(false);
    if (InteriorUpgradesPopup* popup = InteriorUpgradesPopup::instance.get()) {
        popup->SetInteriorTypes();
    }
    // Over the interior scene the room shows the new level at once.
    InteriorUpgrades* room = InteriorUpgrades::instance.get();
    // RestaurantBG is set in the interior scene only; elsewhere the new level waits in the store
    // until a room is next enabled.
    if (room && room->RestaurantBG) room->refreshInteriorUpgrades(nameOf(interiorType));
}

}  // namespace game
