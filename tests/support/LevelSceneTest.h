#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/GameData.h"
#include "game/GameSetup.h"
#include "game/ads/AdsManager.h"
#include "game/core/DataRoot.h"
#include "game/core/GameSetting.h"
#include "game/core/LevelDatabase.h"
#include "game/level/GameTopBar.h"
#include "game/level/LevelStart.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/StoreKeys.h"
#include "game/tutorial/TutorialController.h"
#include "platform/SceneLoader.h"
#include "platform/ads/AdNetwork.h"
#include "support/SceneTest.h"
#include "support/ScratchStore.h"
#include "support/TestSprites.h"

namespace testing_support {

// The extra-time offer of the level scene.
inline constexpr const char* kOfferPopup = "Canvas/CustomerBuyTime";

// The game data as shipped, loaded once.
inline game::GameData shippedData() {
    static const game::GameData data = [] {
        game::GameDataResult loaded =
            game::loadGameData(game::locateDataDirectory(), testing_support::gameAssetDirectory());
        if (!loaded.ok()) throw std::runtime_error("the shipped data does not load");
        return std::move(loaded.data);
    }();
    return data;
}

// A level scene of the real game, with the shipped data, a store of its own in a scratch
// folder, opened the way the map opens a level.
class LevelSceneTest : public SceneTest {
protected:
    std::filesystem::path dir;
    // Off, the run has no ad network nor manager: their cards would cover the popups the
    // level tests tap.
    bool withAds = false;
    // Off, every tutorial counts as finished: the level, map and interior tests play the
    // scenes as a player who has seen them all.
    bool withTutorials = false;

    void SetUp() override {
        dir = openScratchStore(world);
        game::startGame(world, shippedData());
        if (!withAds) {
            for (const char* name :
                 {game::AdsManager::kObjectName, platform::ads::AdNetwork::kObjectName}) {
                world.destroy(mustFind(world, name));
            }
        }
        world.random().setSeed(7);
        run.frames(1);  // the persistent objects settle and seed the store
        if (!withTutorials) markTutorialsFinished();
        failOnUnexpectedErrors();
        engine::log().clear();
    }

    void markTutorialsFinished() {
        engine::PreferenceStore& store = *world.preferences();
        for (int restaurant = 1; restaurant <= 4; ++restaurant) {
            for (int level = 1; game::firstTutorialStep(restaurant, level) >= 0; ++level) {
                store.setInt(game::keys::tutorialDone(restaurant, level), 1);
            }
        }
        for (const char* key :
             {game::keys::tutMap1, game::keys::tutMap2, game::keys::tutInteriorUpgrade}) {
            store.setInt(key, 1);
        }
    }

    // The level record as the level will copy it; change it before opening the level.
    game::LevelDB& levelRecord(int restaurant, int level) {
        auto* database = game::GameLevelsDB::instance(world);
        return database->restaurantDB.at(static_cast<std::size_t>(restaurant - 1))
            .levelDB.at(static_cast<std::size_t>(level - 1));
    }

    // Opens the level and lets it start; the mission popup is up.
    void openLevel(int restaurant, int level) {
        ASSERT_TRUE(game::startLevel(world, restaurant, level));
        run.frames(2);
        ASSERT_NE(manager(), nullptr);
    }

    // Lets a scene change behind the loading screen run its course and the new scene start.
    void throughLoadScreen() {
        secondsUntil([] { return !platform::SceneLoader::instance; }, 20.0);
        ASSERT_FALSE(platform::SceneLoader::instance) << "the loading screen never let go";
        run.frames(2);
    }

    // The play button of the mission popup.
    void closeMission() { ASSERT_TRUE(run.tap("Canvas/MissionPopup/btn-play")); }

    game::RestaurantManager* manager() const { return game::RestaurantManager::instance.get(); }
    game::GameTopBar& topBar() const { return *game::GameTopBar::instance.get(); }
    engine::GameObject& object(std::string_view path) { return mustFind(world, path); }

    bool shown(std::string_view path) {
        engine::GameObject* o = world.find(path);
        return o && o->activeInHierarchy();
    }

    // A timed level of 5 seconds, played until its clock runs out with no coins: the
    // extra-time offer is up.
    void loseOnTime() {
        levelRecord(1, 6).levelTime = 5;
        openLevel(1, 6);
        closeMission();
        secondsUntil([&] { return shown(kOfferPopup); }, 10);
        ASSERT_TRUE(shown(kOfferPopup));
        ASSERT_EQ(game::GameSetting::gameLoseType, game::GameSetting::LoseType::TimeOut);
    }

    // Seconds of play until `done` holds (checked every frame), at most `limit`.
    double secondsUntil(const std::function<bool()>& done, double limit) {
        double spent = 0;
        while (!done() && spent < limit) {
            run.frames(1);
            spent += run.frameSeconds();
        }
        return spent;
    }
};

}  // namespace testing_support
