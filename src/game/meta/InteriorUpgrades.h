#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/SceneNames.h"

namespace engine {
class World;
}

namespace game {

// The dining room's interior items at their stored levels: in the interior scene under the
// object tagged kRoomTag, with level bullets and the item buttons; in a level under the object
// tagged kLevelRoomTag, as decor only. Under either room, restaurant R's item T at level L is
// "Restaurant<R>/<T>/level<L>".
class InteriorUpgrades : public engine::Component {
public:
    static constexpr const char* kRoomTag = "RestaurantBG";
    static constexpr const char* kLevelRoomTag = "RestaurantBGinGame";
    static constexpr const char* kLevelBullets = "LevelBullets";
    static constexpr const char* kBulletFull = "full";
    static constexpr const char* kParticles = "InteriorParticles";

    // "Restaurant2", "Restaurant2/Tables", "Restaurant2/Tables/level1", "level1", "Bullet1".
    static std::string restaurantPath(int restaurant);
    static std::string itemPath(int restaurant, std::string_view item);
    static std::string levelPath(int restaurant, std::string_view item, int level);
    static std::string levelName(int level);
    static std::string bulletName(int bullet);
    // The item's level in the restaurant, as stored ("Tables_2").
    static int storedLevel(engine::World& world, std::string_view item, int restaurant);

    static inline engine::Handle<InteriorUpgrades> instance;

    engine::Handle<engine::GameObject> RestaurantBGinGame;
    engine::Handle<engine::GameObject> RestaurantBG;
    std::string InteriorUpgradePopup = names::interiorUpgradePopup;
    int AquariumLvl = 0;
    int TablesLvl = 0;
    int TVLvl = 0;
    int PlantsLvl = 0;
    std::string currentSceneName;
    int currentRestaurant = 1;

    // An item's button in the interior scene: the upgrade popup, opened on that item.
    void showPopup(std::string_view InteriorType);
    // After a purchase: the room at its new levels, the item sparkling.
    void refreshInteriorUpgrades(std::string_view InteriorType);
    void goBackToMap();

protected:
    void onEnable() override;

private:
    void getCurrentInteriorLevels();
    void showInteriorUpgrades();
    void showCurrentUpgrades();
    void showBullets();
    int levelOf(std::string_view item) const;
    void setShown(engine::GameObject* room, const std::string& path, bool shown) const;
};

}  // namespace game
