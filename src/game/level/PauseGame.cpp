/*
 * Runs the pause popup's buttons and shows the level's number and coins each time it opens.
 * RestaurantManager stops the time and sets the pause state before switching the popup on;
 * ContinueGame undoes both. Leaving goes through a notice, while a replay restarts the level
 * directly.
 */
#include "game/level/PauseGame.h"

#include <string>

#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/level/LifeInGame.h"
#include "game/level/LoseLifeMessage.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"

namespace game {

engine::AudioSource* PauseGame::music() {
    engine::GameObject* canvas = engine::requireWithTag(world(), names::canvas);
    return canvas ? engine::requireComponent<engine::AudioSource>(*canvas) : nullptr;
}

void PauseGame::onEnable() {
    // The canvas's music is paused here and taken up again in ContinueGame.
    if (engine::AudioSource* source = music()) source->pause();
    if (engine::Label* title = levelTitle.get()) {
        title->text = "Level " + std::to_string(GameSetting::currentLevel);
    }
    if (engine::Label* label = goal.get()) {
        label->text =
            std::to_string(GameSetting::Current_Coins) + "/" + std::to_string(GameSetting::STAR1);
    }
}

void PauseGame::ContinueGame() {
    // Without this state the level could not be paused again, since openPausePopup refuses any
    // state but isPlaying.
    GameSetting::_gameState = GameSetting::GameState::isPlaying;
    world().time().setTimeScale(1.0f);
    GlobalFunctions::playButtonClick(world());
    if (engine::AudioSource* source = music()) source->unPause();
    gameObject().setActive(false);
}

void PauseGame::goToMap() {
    GlobalFunctions::playButtonClick(world());
    GlobalFunctions::openPopup(world(), LoseLifeMessage::kTemplate);
}

void PauseGame::replayLevel() {
    GlobalFunctions::playButtonClick(world());
    // Checked before this level's life is spent, so a player on the last life can still replay.
    if (!LifeInGame::checkLives(world())) return;
    if (RestaurantManager* level = RestaurantManager::instance.get()) level->spendLife();
    LifeInGame::replayLevel(world());
    if (AdsManager* ads = AdsManager::instance.get()) ads->showInterstitial();
}

}  // namespace game
