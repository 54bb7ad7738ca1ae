#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/customers/MainCharacterBuilder.h"
#include "game/kitchen/FoodStages.h"
#include "game/kitchen/TappableCookedItem.h"
#include "game/kitchen/TappableDish.h"
#include "game/kitchen/TappableIngredient.h"
#include "game/progress/GlobalFunctions.h"
#include "game/templates/KitchenTemplates.h"
#include "game/ui/WidgetFactory.h"
#include "support/Lookups.h"
#include "support/RecordingAudioOutput.h"
#include "support/ScratchStore.h"

namespace testing_support {

// Step `number` of a recipe a test makes up, worth five coins a step.
inline game::Levels recipeStep(int number, std::vector<game::ItemStage> stages) {
    return {number, number * 5, std::move(stages)};
}

// A kitchen made by hand around the real chef standing at the origin: a row of plates below
// the chef, and the stations each test puts a few steps away, all on the recipes of the test's
// restaurant 1. Every sprite and clip exists, the sounds played are recorded, and an error
// line in the log fails the test.
class HandMadeKitchenTest : public testing::Test {
protected:
    static constexpr const char* kEmptyPlate = "Plates/Empty";

    engine::World world;
    engine::HeadlessRunner run{world};
    RecordingAudioOutput* sounds = nullptr;  // owned by the world
    engine::GameObject* kitchen = nullptr;
    engine::GameObject* plates = nullptr;
    game::mainCharacter* chef = nullptr;

    explicit HandMadeKitchenTest(game::Restaurant recipes) : recipes_(std::move(recipes)) {}

    void SetUp() override {
        engine::log().clear();
        openScratchStore(world);
        auto recorder = std::make_unique<RecordingAudioOutput>();
        sounds = recorder.get();
        world.setAudioOutput(std::move(recorder));
        world.resources().clips().setLoader([](std::string_view path) {
            return std::make_shared<engine::ClipAsset>(engine::ClipAsset{std::string(path), {}});
        });
        world.resources().sprites().setLoader([](std::string_view path) {
            return std::make_shared<engine::SpriteAsset>(
                engine::SpriteAsset{std::string(path), {100, 100}, false});
        });
        game::registerKitchenTemplates(world);
        using game::GameSetting;
        GameSetting::currentRestaurant = 1;
        GameSetting::_gameState = GameSetting::GameState::isPlaying;
        GameSetting::burnBoostActive = false;
        GameSetting::fastCookBoostActive = false;
        GameSetting::levelType = GameSetting::LevelType::Customers;
        GameSetting::Current_Coins = 0;
        GameSetting::foodBurned = 0;

        engine::GameObject& global = world.createObject("GlobalFunctions");
        global.addComponent<engine::AudioSource>();
        global.addComponent<game::GlobalFunctions>();
        world.createObject("FoodStages").addComponent<game::FoodStages>().Restaurants = {recipes_};
        kitchen = &world.createObject("Kitchen");
        kitchen->setTag(game::names::canvas);  // what floats over the level goes here
        game::widgets::makeNode(*kitchen, "Bin", {600, 300}, {80, 90})
            .setTag(game::TappableCookedItem::kBinTag);
        chef = &game::buildMainCharacter(*kitchen, {0, 0}, 1.0f);
        plates = &game::widgets::makeNode(*kitchen, "Plates", {0, 200});
        run.frames(1);
    }

    void TearDown() override {
        for (const engine::LogEntry& entry : engine::log().entries()) {
            if (entry.level != engine::LogLevel::Error) continue;
            ADD_FAILURE() << "error line: " << entry.text;
        }
    }

    // A plate making `foodID` at the end of the row, showing the empty plate.
    engine::GameObject& plate(const std::string& foodID) {
        const float x = 150.0f * static_cast<float>(plates->childCount());
        engine::GameObject& object =
            game::widgets::makeNode(*plates, foodID + "Plate", {x, 0}, {120, 84});
        object.setActive(false);  // set up before it wakes, as in a scene
        object.addComponent<engine::Image>().setSprite(kEmptyPlate);
        object.addComponent<game::TappableDish>().foodID = foodID;
        object.setActive(true);
        return object;
    }

    // A station of the ingredient `item` for the row of plates, `xPx` design pixels beside the
    // chef.
    game::TappableIngredient& ingredient(const std::string& item, float xPx) {
        engine::GameObject& object = game::widgets::makeNode(*kitchen, item, {xPx, 0}, {100, 100});
        auto& station = object.addComponent<game::TappableIngredient>();
        station.DraggableItem = object.handle();
        station.DishContainer = plates->handle();
        return station;
    }

    // Until the chef stands still again (a walk of a few steps takes well under 2 s).
    void arrive() {
        for (int frame = 0; frame < 120 && chef->isWalking(); ++frame) run.frames(1);
        ASSERT_FALSE(chef->isWalking());
    }
    bool chefIsAt(const engine::GameObject& target) const {
        return engine::distance(chef->transform().position(), target.transform().position()) ==
               0.0f;
    }

    static game::TappableDish& dish(engine::GameObject& plate) {
        return mustGet<game::TappableDish>(plate);
    }
    static std::string picture(const engine::GameObject& object) {
        return mustGet<engine::Image>(object).spritePath();
    }

private:
    game::Restaurant recipes_;
};

}  // namespace testing_support
