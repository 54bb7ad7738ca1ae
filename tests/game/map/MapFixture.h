#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "game/core/SceneNames.h"
#include "game/map/MapArrival.h"
#include "game/progress/StoreKeys.h"
#include "support/LevelSceneTest.h"
#include "support/Lookups.h"
#include "support/TestSprites.h"

namespace map_test {

inline std::string levelButton(int globalNumber) {
    return "Canvas/ScrollView/Content/LevelsContainer/Level" + std::to_string(globalNumber);
}

// The map scene with the shipped data and a store of its own, for a player who has started
// before (the first launch's redirect is tested on its own). The map's art is drawn apart
// from its code, so its pictures are stand-ins; the popups other screens own are tiny
// stand-in templates, each an empty object named after its path.
class MapTest : public testing_support::LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        testing_support::useStandInSprites(world);
        for (const char* path :
             {game::names::prePlayPopup, game::names::kitchenUpgradesPopup,
              game::names::interiorUpgradePopup, game::names::unlockRestaurantCompletePopup,
              game::names::nextWorldPopup, game::mapArrival::kMasterChefPack,
              game::mapArrival::kWeekendPromo, game::mapArrival::kStarterPack,
              game::mapArrival::kKitchenPack}) {
            registerStandIn(path);
        }
        prefs().setInt(game::keys::alreadyStarted, 1);
    }

    void registerStandIn(const char* path) {
        world.resources().registerTemplate(path, [](engine::GameObject&) {});
    }

    engine::PreferenceStore& prefs() { return *world.preferences(); }

    // Level `level` of restaurant `restaurant` won with `stars` stars.
    void won(int restaurant, int level, int stars) {
        const int record[] = {1, stars, 100, 10, 0, 5, 5};
        prefs().setIntArray(game::keys::levelRecord(restaurant, level), record);
    }

    void openMap() { load(game::names::mapScene); }

    bool active(std::string_view path) {
        return testing_support::mustFind(world, path).activeSelf();
    }

    // The names of the canvas's children after `sibling`, in drawing order.
    std::vector<std::string> canvasChildrenAfter(std::string_view sibling) {
        const engine::GameObject& canvas = testing_support::mustFind(world, game::names::canvas);
        std::vector<std::string> names;
        bool after = false;
        for (std::size_t i = 0; i < canvas.childCount(); ++i) {
            if (after) names.push_back(canvas.child(i).name());
            after = after || canvas.child(i).name() == sibling;
        }
        return names;
    }
};

}  // namespace map_test
