/*
 * Drives the interior upgrade popup: it switches on the cards that match the stored levels and
 * animates the completion ring and the four bonus bars. Setting an item works out the target
 * fractions from the store, and update() then moves the images toward them frame by frame. After a
 * purchase a card calls SetInteriorTypes() through the shared instance, which shows the next card
 * and raises the targets.
 */
#include "game/meta/InteriorUpgradesPopup.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/core/SceneNames.h"
#include "game/meta/InteriorUpgrades.h"
#include "game/meta/PrePlayPopup.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/PopupPresenter.h"

namespace game {
namespace {

constexpr float kMaxLevel = static_cast<float>(GameConstant::maxInteriorUpgradeLevelPerItem);

// Bars only grow, and stop at their target.
void growToward(const engine::Handle<engine::Image>& bar, float target, float step) {
    // A bar without an image is skipped. After a purchase the fill goes on from where it stands:
    // at 0.7 per second, a bar going from 1/3 to 2/3 takes about half a second. The minimum keeps
    // a long frame from overshooting the target.
    engine::Image* image = bar.get();
    if (image && image->fillAmount() < target) {
        image->setFillAmount(std::min(target, image->fillAmount() + step));
    }
}

}  // namespace

void InteriorUpgradesPopup::start() {
    engine::PreferenceStore& store = *world().preferences();
    store.setInt(keys::handInteriorActivatedPreplay, 1);
    // Puts up the cards for all four items, whichever item the popup was opened on.
    SetInteriorTypes();
    store.deleteKey(keys::showInteriorUpgrade);
    store.save();
    instance = handleAs<InteriorUpgradesPopup>();
}

void InteriorUpgradesPopup::update() {
    const float dt = world().time().deltaTime();
    growToward(UpgradesLoaderTimer, UpgradePercentage, dt * kRingSpeed);
    const float step = dt * kBarSpeed;
    growToward(BoostDishPriceSlider, DishPricePercentage, step);
    growToward(BoostCookingTimeSlider, CookingTimePercentage, step);
    growToward(TipsIncreaseSlider, TipsIncreasePercentage, step);
    growToward(ClientsWaitingTimeSlider, ClientsWaitingPercentage, step);
}

void InteriorUpgradesPopup::setInteriorType(std::string_view InteriorType) {
    engine::World& w = world();
    // Refreshed first, because the paths and both percentage methods below depend on it.
    currentRestaurant = LevelsSet::getCurrentRestaurant(w);
    if (engine::GameObject* area = UpgradeArea.get()) {
        const int level = InteriorUpgrades::storedLevel(w, InteriorType, currentRestaurant);
        // The item and restaurant objects above the card are switched on as well, so that neither
        // keeps it hidden. No older card is switched off here;
        // InteriorUpgradesPopupItem::Upgrade() hides its own before it asks for the next.
        for (const std::string& path :
             {InteriorUpgrades::itemPath(currentRestaurant, InteriorType),
              InteriorUpgrades::levelPath(currentRestaurant, InteriorType, level),
              InteriorUpgrades::restaurantPath(currentRestaurant)}) {
            if (engine::GameObject* object = engine::require(*area, path)) object->setActive(true);
        }
    } else {
        engine::log().error("InteriorUpgradesPopup: no UpgradeArea on " +
                            engine::pathOf(gameObject()));
    }
    setUpgradesPercentage();
    setBoostUpgradesPercentage();
}

void InteriorUpgradesPopup::SetInteriorTypes() {
    for (const char* item : {keys::tables, keys::plants, keys::aquarium, keys::tv}) {
        setInteriorType(item);
    }
}

void InteriorUpgradesPopup::setUpgradesPercentage() {
    const int bought = world().preferences()->getInt(keys::maxInteriorUpgrades(currentRestaurant));
    // Restaurant 1 uses index 0. The clamp brings a number outside the known restaurants to the
    // nearest one, as at() throws on a bad index.
    const int most = GameConstant::RESTAURANT_MAX_INTERIOR_UPGRADES.at(static_cast<std::size_t>(
        std::clamp(currentRestaurant, 1, GameConstant::RestaurantsNumber) - 1));
    // A fraction, not a percentage: 5 bought of 12 gives about 0.417. The label multiplies by 100
    // and cuts the decimals, so it shows "41%".
    UpgradePercentage = static_cast<float>(bought) / static_cast<float>(most);
    if (engine::Label* label = UpgradesLoaderPercentage.get()) {
        label->text =
            bought <= 0 ? "0%" : std::to_string(static_cast<int>(UpgradePercentage * 100.0f)) + "%";
    }
}

void InteriorUpgradesPopup::getCurrentInteriorLevels() {
    engine::World& w = world();
    AquariumLvl = InteriorUpgrades::storedLevel(w, keys::aquarium, currentRestaurant);
    TablesLvl = InteriorUpgrades::storedLevel(w, keys::tables, currentRestaurant);
    TVLvl = InteriorUpgrades::storedLevel(w, keys::tv, currentRestaurant);
    PlantsLvl = InteriorUpgrades::storedLevel(w, keys::plants, currentRestaurant);
}

// Levels are read again first, so the bars follow a purchase just stored. Each item feeds one bar:
// with a highest level of 3, Tables at level 2 set the cooking time bar to about 0.67.
void InteriorUpgradesPopup::setBoostUpgradesPercentage() {
    getCurrentInteriorLevels();
    DishPricePercentage = static_cast<float>(AquariumLvl) / kMaxLevel;
    CookingTimePercentage = static_cast<float>(TablesLvl) / kMaxLevel;
    TipsIncreasePercentage = static_cast<float>(TVLvl) / kMaxLevel;
    ClientsWaitingPercentage = static_cast<float>(PlantsLvl) / kMaxLevel;
}

void InteriorUpgradesPopup::closePopup() {
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

// Unlike closePopup(), this may leave a pre-play popup in its place. One that is already open is
// kept, so a second is not stacked on it.
void InteriorUpgradesPopup::closeInteriorPopup() {
    engine::World& w = world();
    GlobalFunctions::playButtonClick(w);
    // Not behind a running tutorial, which leads on by itself.
    if (!PrePlayPopup::instance && !TutorialController::running()) {
        GlobalFunctions::openPopup(w, names::prePlayPopup);
    }
    PopupPresenter::close(gameObject());
}

}  // namespace game
