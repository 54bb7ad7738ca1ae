#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/input/Input.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "game/kitchen/TappableCookedItem.h"
#include "game/kitchen/TappableDish.h"
#include "game/kitchen/UnlockItem.h"
#include "game/kitchen/UpdateSingleDish.h"
#include "game/progress/StoreKeys.h"
#include "support/LevelSceneTest.h"

namespace {

using engine::GameObject;
namespace keys = game::keys;

constexpr int kLastLevel = 30;  // every station of the restaurant is offered
constexpr int kTopUpgrade = 3;

// The keys of each restaurant's kitchen upgrade cards ("CreamBlenderUpgrade" has none and stays
// at its seed).
const std::map<int, std::vector<const char*>> kApplianceKeys{
    {1,
     {keys::cokeMachineUpgrade, keys::fryUpgrade, keys::burgerDishUpgrade, keys::hotdogDishUpgrade,
      keys::burgerPanUpgrade, keys::hotdogPanUpgrade}},
    {2,
     {keys::coffeeMachineUpgrade, keys::soupUpgrade, keys::pastaDishUpgrade,
      keys::salmonDishUpgrade, keys::pastaPanUpgrade, keys::salmonPanUpgrade}},
    {3,
     {keys::teaUpgrade, keys::chineseSoupUpgrade, keys::springRollsDishUpgrade,
      keys::chickenWingsDishUpgrade, keys::springRollsPanUpgrade, keys::chickenWingsPanUpgrade,
      keys::shrimpsPanUpgrade}},
    {4,
     {keys::shakesMachineUpgrade, keys::rectangleWaffleDishUpgrade, keys::roundWaffleDishUpgrade,
      keys::rectangleWaffleGrillPanUpgrade, keys::roundWaffleGrillPanUpgrade}},
};

void forEachObject(GameObject& root, const std::function<void(GameObject&)>& visit) {
    visit(root);
    for (std::size_t i = 0; i < root.childCount(); ++i) forEachObject(root.child(i), visit);
}

class KitchenLayoutTest : public testing_support::LevelSceneTest {
protected:
    // Opens the level with the appliance keys at `upgrades` (the rest at the top), past the
    // mission popup.
    void openKitchen(int restaurant, int level, const std::map<std::string, int>& upgrades = {}) {
        for (const std::string_view key : keys::kitchenUpgrades) {
            const auto given = upgrades.find(std::string(key));
            world.preferences()->setInt(std::string(key),
                                        given == upgrades.end() ? kTopUpgrade : given->second);
        }
        openLevel(restaurant, level);
        closeMission();
        run.frames(1);
    }

    GameObject& kitchen() { return object("Canvas/Kitchen"); }

    // Puts out what play brings on top of the set-up: food on every pan shown and in every
    // portion slot unlocked, and every plate.
    void showWhatPlayShows() {
        forEachObject(kitchen(), [](GameObject& o) {
            const auto* slot = o.getComponent<game::UnlockItem>();
            const bool food =
                o.getComponent<game::TappableCookedItem>() && (!slot || slot->Unlocked);
            const bool plate =
                o.getComponent<game::TappableDish>() && !o.getComponent<game::UpdateSingleDish>();
            if (food || plate) o.setActive(true);
        });
    }

    // Each shown station whose centre the real hit test gives to something else: "A -> B".
    std::vector<std::string> stationsNotReached() {
        std::vector<std::string> missed;
        forEachObject(kitchen(), [&](GameObject& o) {
            if (!o.activeInHierarchy() || !o.getComponent<engine::Button>()) return;
            const GameObject* hit = world.input().hitTest(
                world, engine::space::canvasToWorld(engine::canvasCentreOf(o)));
            if (hit == &o || (hit && hit->isChildOf(o))) return;
            missed.push_back(engine::pathOf(o) + " -> " + (hit ? engine::pathOf(*hit) : "nothing"));
        });
        return missed;
    }
};

// Each early level's own set-up, fully upgraded, before play puts anything out.
TEST_F(KitchenLayoutTest, EveryStationOfTheEarlyLevelsIsReached) {
    for (int restaurant = 1; restaurant <= 4; ++restaurant) {
        for (int level = 1; level <= 6; ++level) {
            SCOPED_TRACE("restaurant " + std::to_string(restaurant) + " level " +
                         std::to_string(level));
            openKitchen(restaurant, level);
            EXPECT_EQ(stationsNotReached(), std::vector<std::string>{});
        }
    }
}

// A scene per combination of the restaurant's upgrade levels (3^6, 3^6, 3^7 and 3^5 scenes),
// at the last level, where every station is offered, with the food and plates play brings out.
TEST_F(KitchenLayoutTest, EveryStationIsReachedAtEveryCombinationOfUpgrades) {
    for (const auto& [restaurant, upgradeKeys] : kApplianceKeys) {
        SCOPED_TRACE("restaurant " + std::to_string(restaurant));
        std::map<std::string, std::string> missed;  // the first combination missing each
        std::map<std::string, int> levels;
        for (const char* key : upgradeKeys) levels[key] = 1;
        int combinations = 0;
        for (bool more = true; more; ++combinations) {
            openKitchen(restaurant, kLastLevel, levels);
            showWhatPlayShows();
            std::string combination;
            for (const auto& [key, level] : levels)
                combination += key + "=" + std::to_string(level) + " ";
            for (const std::string& miss : stationsNotReached()) missed.emplace(miss, combination);
            more = false;
            for (auto it = levels.begin(); it != levels.end() && !more; ++it) {
                more = it->second < kTopUpgrade;
                it->second = more ? it->second + 1 : 1;
            }
        }
        int expected = 1;
        for (std::size_t i = 0; i < upgradeKeys.size(); ++i) expected *= kTopUpgrade;
        EXPECT_EQ(combinations, expected);
        for (const auto& [miss, combination] : missed)
            ADD_FAILURE() << miss << " at " << combination;
    }
}

}  // namespace
