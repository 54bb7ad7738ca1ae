#pragma once

#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/core/SceneNames.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "support/LevelSceneTest.h"

namespace meta_test {

// A map-like screen over the shipped game: a canvas, the run's objects and a store of its
// own, with stand-ins for the kitchen upgrade popup and the interior scene, which other
// screens own.
class MapPopupsTest : public testing_support::LevelSceneTest {
protected:
    engine::GameObject* canvas = nullptr;

    void SetUp() override {
        LevelSceneTest::SetUp();
        world.resources().registerTemplate(game::names::kitchenUpgradesPopup,
                                           [](engine::GameObject&) {});
        world.scenes().registerScene(game::names::interiorScene, [](engine::World& w) {
            w.createObject(game::names::canvas).setTag(game::names::canvas);
        });
        canvas = &world.createObject(game::names::canvas);
        canvas->setTag(game::names::canvas);
    }

    engine::PreferenceStore& prefs() { return *world.preferences(); }
    void setWallet(int coins, int gems) {
        prefs().setInt(game::keys::globalCoins, coins);
        prefs().setInt(game::keys::globalGems, gems);
    }
    // The restaurant and level the map stores before it opens the pre-play popup.
    void select(int restaurant, int level) {
        game::LevelsSet::SetCurrentRestaurant(world, "Restaurant" + std::to_string(restaurant));
        game::LevelsSet::SetCurrentRestaurantLevel(world, level);
    }
    // Opened the way the map opens it, after its first frame.
    engine::GameObject& open(std::string_view path) {
        engine::GameObject& popup = game::GlobalFunctions::openPopup(world, path);
        run.frames(1);
        return popup;
    }

    // Present, not destroyed, under the canvas.
    bool isOpen(std::string_view name) const {
        const engine::GameObject* found = canvas->find(name);
        return found && !found->isDestroyed();
    }
    bool shown(std::string_view path) const {
        const engine::GameObject* found = world.find(path);
        return found && found->activeInHierarchy();
    }
    std::string text(std::string_view path) { return component<engine::Label>(path).text; }
};

}  // namespace meta_test
