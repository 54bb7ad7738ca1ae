/*
 * Sells full lives for gems and restarts the level in play. The static checkLives gates a replay
 * and opens this popup when no life is left; both buy buttons then go through pay, and go on only
 * when it succeeds. The restart uses the restaurant and level held in GameSetting.
 */
#include "game/level/LifeInGame.h"

#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/core/GameSetting.h"
#include "game/level/LevelStart.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/PopupPresenter.h"
#include "platform/Lives.h"

namespace game {
namespace {

// "Next life in 12:05".
std::string waitText(int seconds) {
    char text[32];
    // 725 seconds read 12:05; an hour or more stays in minutes, so 3725 read 62:05.
    std::snprintf(text, sizeof text, "Next life in %d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace

bool LifeInGame::checkLives(engine::World& world) {
    if (platform::Lives::current(world) > 0) return true;
    GlobalFunctions::openPopup(world, kTemplate);
    return false;
}

void LifeInGame::replayLevel(engine::World& world) {
    // Pausing a level sets the time scale to 0, so it is put back before the scene is loaded
    // again.
    world.time().setTimeScale(1.0f);
    if (!startLevel(world, GameSetting::currentRestaurant, GameSetting::currentLevel,
                    SceneChange::BehindLoadScreen)) {
        engine::log().error("LifeInGame: no level " + std::to_string(GameSetting::currentLevel) +
                            " of restaurant " + std::to_string(GameSetting::currentRestaurant) +
                            " to play again");
    }
}

void LifeInGame::start() {
    if (engine::Label* label = coins.get())
        label->text = std::to_string(GameConstant::LIFE_GEMS_COST);
}

// The wait counts down in real time: the level behind may be paused.
void LifeInGame::update() {
    engine::Label* label = nextLife.get();
    if (!label) return;
    const int seconds = platform::Lives::secondsToNextLife(world());
    label->text = seconds > 0 ? waitText(seconds) : "Lives are full";
}

bool LifeInGame::pay() {
    GlobalFunctions::playButtonClick(world());
    // Nothing is taken and no life is filled when the gems fall short, and both callers then leave
    // the popup open.
    if (!GlobalFunctions::checkEnoughGems(world(), GameConstant::LIFE_GEMS_COST)) return false;
    GlobalFunctions::SubtractGems(world(), GameConstant::LIFE_GEMS_COST);
    platform::Lives::fill(world());
    return true;
}

void LifeInGame::buyLives() {
    if (pay()) PopupPresenter::close(gameObject());
}

void LifeInGame::buyLivesAndResetLevel() {
    if (pay()) replayLevel(world());
}

void LifeInGame::closePopup() {
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

}  // namespace game
