/*
 * Shows the decor of the current restaurant at its stored item levels, by switching scene objects
 * on and off by path. Enabling the component reads the scene name, the restaurant and the levels,
 * then picks the room: the interior scene gets levels and bullets, any other scene the decor
 * alone. The levels are copies of stored values, so a purchase has to be followed by
 * refreshInteriorUpgrades(), which reads them again before it redraws. The path helpers are static
 * and also serve the upgrade popup, whose cards are laid out in the same way.
 */
#include "game/meta/InteriorUpgrades.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/meta/InteriorUpgradesPopup.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "game/scenes/LoadScreenScene.h"
#include "platform/SceneLoader.h"

namespace game {

std::string InteriorUpgrades::restaurantPath(int restaurant) {
    return "Restaurant" + std::to_string(restaurant);
}

std::string InteriorUpgrades::itemPath(int restaurant, std::string_view item) {
    return restaurantPath(restaurant) + "/" + std::string(item);
}

std::string InteriorUpgrades::levelPath(int restaurant, std::string_view item, int level) {
    return itemPath(restaurant, item) + "/" + levelName(level);
}

std::string InteriorUpgrades::levelName(int level) {
    return "level" + std::to_string(level);
}

std::string InteriorUpgrades::bulletName(int bullet) {
    return "Bullet" + std::to_string(bullet);
}

// Reads the store directly, not the copies kept in the component; the world must have a preference
// store.
int InteriorUpgrades::storedLevel(engine::World& world, std::string_view item, int restaurant) {
    return world.preferences()->getInt(keys::interior(item, restaurant));
}

void InteriorUpgrades::onEnable() {
    instance = handleAs<InteriorUpgrades>();
    engine::World& w = world();
    currentSceneName = w.scenes().activeSceneName();
    currentRestaurant = LevelsSet::getCurrentRestaurant(w);
    // Has to follow currentRestaurant, which is part of each key, and come before either show
    // method, as both draw from the copied levels.
    getCurrentInteriorLevels();
    if (currentSceneName == names::interiorScene) {
        if (engine::GameObject* room = engine::requireWithTag(w, kRoomTag)) {
            RestaurantBG = room->handle();
            showInteriorUpgrades();
        }
    } else if (engine::GameObject* room = engine::requireWithTag(w, kLevelRoomTag)) {
        RestaurantBGinGame = room->handle();
        showCurrentUpgrades();
    }
}

void InteriorUpgrades::getCurrentInteriorLevels() {
    engine::World& w = world();
    AquariumLvl = storedLevel(w, keys::aquarium, currentRestaurant);
    TablesLvl = storedLevel(w, keys::tables, currentRestaurant);
    TVLvl = storedLevel(w, keys::tv, currentRestaurant);
    PlantsLvl = storedLevel(w, keys::plants, currentRestaurant);
}

// Any name but the first three reads as Plants, so callers pass entries of keys::interiorItems.
int InteriorUpgrades::levelOf(std::string_view item) const {
    if (item == keys::aquarium) return AquariumLvl;
    if (item == keys::tables) return TablesLvl;
    if (item == keys::tv) return TVLvl;
    return PlantsLvl;
}

void InteriorUpgrades::setShown(engine::GameObject* room, const std::string& path,
                                bool shown) const {
    if (!room) return;  // the tag lookup said what is missing
    if (engine::GameObject* object = engine::require(*room, path)) object->setActive(shown);
}

// Hides all levels of each item before showing the stored one, because after a purchase the
// previous level is still on: when Tables go from 1 to 2, level1 must vanish as level2 appears.
void InteriorUpgrades::showInteriorUpgrades() {
    engine::GameObject* room = RestaurantBG.get();
    for (std::string_view item : keys::interiorItems) {
        for (int level = 0; level <= GameConstant::maxInteriorUpgradeLevelPerItem; ++level) {
            setShown(room, levelPath(currentRestaurant, item, level), false);
        }
    }
    setShown(room, restaurantPath(currentRestaurant), true);
    for (std::string_view item : keys::interiorItems) {
        setShown(room, levelPath(currentRestaurant, item, levelOf(item)), true);
    }
    showBullets();
}

// Hides nothing, unlike showInteriorUpgrades(): the other level objects have to be inactive in the
// scene already.
void InteriorUpgrades::showCurrentUpgrades() {
    engine::GameObject* room = RestaurantBGinGame.get();
    setShown(room, restaurantPath(currentRestaurant), true);
    for (std::string_view item : keys::interiorItems) {
        setShown(room, levelPath(currentRestaurant, item, levelOf(item)), true);
    }
}

void InteriorUpgrades::showBullets() {
    engine::GameObject* room = RestaurantBG.get();
    for (std::string_view item : keys::interiorItems) {
        // Bullets count from 1, so level 0 lights none and level 2 lights Bullet1 and Bullet2.
        // They are only ever switched on here, which fits levels that rise by purchase.
        for (int bullet = 1; bullet <= levelOf(item); ++bullet) {
            setShown(room,
                     itemPath(currentRestaurant, item) + "/" + kLevelBullets + "/" +
                         bulletName(bullet) + "/" + kBulletFull,
                     true);
        }
    }
}

// The stored level must already be raised when this is called, as the room is redrawn from the
// store.
void InteriorUpgrades::refreshInteriorUpgrades(std::string_view InteriorType) {
    getCurrentInteriorLevels();
    showInteriorUpgrades();
    engine::GameObject* room = RestaurantBG.get();
    if (!room) return;  // only the interior scene's room sparkles
    const std::string path = itemPath(currentRestaurant, InteriorType) + "/" + kParticles;
    if (auto* sparkles = engine::require<engine::ParticleSystem>(*room, path)) sparkles->play();
}

void InteriorUpgrades::showPopup(std::string_view InteriorType) {
    engine::World& w = world();
    GlobalFunctions::playButtonClick(w);
    engine::GameObject& popup = GlobalFunctions::openPopup(w, InteriorUpgradePopup);
    // The popup learns its item only after it has been opened, since the controller is a component
    // of the opened object.
    if (auto* controller = engine::requireComponent<InteriorUpgradesPopup>(popup)) {
        controller->setInteriorType(InteriorType);
    }
}

void InteriorUpgrades::goBackToMap() {
    engine::World& w = world();
    GlobalFunctions::playButtonClick(w);
    platform::SceneLoader::load(w, names::mapScene, kLoadScreenScene);
}

}  // namespace game
