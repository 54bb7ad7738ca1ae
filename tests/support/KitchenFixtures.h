#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/customers/mainCharacter.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/FoodStages.h"
#include "game/kitchen/TappableDish.h"
#include "game/ui/WidgetFactory.h"
#include "support/LevelSceneTest.h"

namespace testing_support {

// The diner's first level with the mission popup closed and the real chef, and a counter of
// the test's own behind the chef for the plates, cups and cookie stands it builds.
class DinerCounterTest : public LevelSceneTest {
protected:
    static constexpr float kFillSeconds = 3.0f;  // how long the cola cup takes to fill

    engine::GameObject* counter = nullptr;

    // A picture of the diner's food.
    static std::string food(const char* name) {
        return "Graphics/Food/Restaurant1/" + std::string(name);
    }

    void SetUp() override {
        LevelSceneTest::SetUp();
        openLevel(1, 1);
        closeMission();
        counter = &game::widgets::makeNode(object("Canvas"), "TestCounter", {0, 0});
    }

    const game::Dish& dishNamed(std::string_view name) {
        for (const game::Dish& dish :
             game::findRestaurant(game::FoodStages::instance->Restaurants, 1)->dish) {
            if (dish.DishName == name) return dish;
        }
        throw std::runtime_error("no dish " + std::string(name));
    }
    // Stage `index` of step `step` (from 1) of the dish.
    const game::ItemStage& stageOf(std::string_view dishName, int step, int index = 0) {
        return dishNamed(dishName)
            .LevelsNumber.at(static_cast<std::size_t>(step - 1))
            .FoodStages.at(static_cast<std::size_t>(index));
    }

    // A plate making `dishName`, showing `sprite`, at `x` on the counter (design pixels from
    // the canvas centre); with `singleDish` it shows the dish's first stage. Its records are
    // set before it is first shown, as a builder does.
    game::TappableDish& plate(const char* name, std::string_view dishName,
                              const std::string& sprite, float x, bool singleDish = false) {
        engine::GameObject& object =
            game::widgets::makeImage(*counter, name, sprite, {x, 360}, {120, 84}).gameObject();
        object.setActive(false);
        auto& dish = object.addComponent<game::TappableDish>();
        dish.foodID = dishName;
        dish.dish = dishNamed(dishName);
        if (singleDish) dish.foodStage = stageOf(dishName, 1);
        object.setActive(true);
        return dish;
    }
    // A cola cup that fills for kFillSeconds.
    game::TappableDish& colaCup() {
        engine::Image& picture = game::widgets::makeImage(*counter, "ColaCup", food("ColaEmpty"),
                                                          {-700, 300}, {110, 77});
        engine::GameObject& object = picture.gameObject();
        object.setActive(false);
        engine::GameObject& clock =
            game::widgets::makeNode(object, game::CookingTimer::kClockName, {0, -70}, {60, 68});
        auto& timer = clock.addComponent<game::CookingTimer>();
        timer._foodOption = game::CookingTimer::FoodOption::Drinks;
        timer._timeNum = kFillSeconds;
        timer.foodToReplaceWhenCooked = picture.handleAs<engine::Image>();
        timer.imgToReplaceWhenCooked = food("Cola");
        clock.setActive(false);
        auto& cup = object.addComponent<game::TappableDish>();
        cup.foodID = "ColaDish";
        cup.dish = dishNamed("ColaDish");
        cup.foodStage = stageOf("ColaDish", 1);
        object.setActive(true);
        return cup;
    }

    game::mainCharacter& chef() { return *game::mainCharacter::instance.get(); }
    engine::GameObject& hand(std::size_t index) { return *chef().Hands.at(index).get(); }
    void waitForChef() {
        secondsUntil([&] { return !chef().isWalking(); }, 5.0);
    }
    // Where it was shown on the counter, out of the chef's hands.
    bool onCounter(const game::TappableDish& dish) {
        return !dish.DishBeneath && !dish.isReadyToServe && dish.gameObject().parent() == counter &&
               dish.transform().position() == dish.initialPosition;
    }
};

}  // namespace testing_support
