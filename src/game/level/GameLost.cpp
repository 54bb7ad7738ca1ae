/*
 * Shows the result of a lost level and leads back to the map or into another try. onEnable fills
 * the labels from GameSetting and the stored wallet and marks the game as over; nothing here pays
 * anything out.
 */
#include "game/level/GameLost.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/GameSetting.h"
#include "game/level/LevelStart.h"
#include "game/level/LifeInGame.h"
#include "game/progress/GlobalFunctions.h"

namespace game {
namespace {

void setText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->text = text;
}

}  // namespace

void GameLost::onEnable() {
    instance = handleAs<GameLost>();
    // Comes before the coins text is built, so both labels made from it show 0 rather than a
    // negative amount.
    if (GameSetting::Current_Coins <= 0) GameSetting::Current_Coins = 0;
    if (engine::GameObject* holder = LevelType.get()) GlobalFunctions::ShowLevelTypes(*holder);
    // Filled as it is shown, so it never shows a frame of stale numbers.
    GameSetting::_gameState = GameSetting::GameState::isGameover;
    const std::string coins = std::to_string(GameSetting::Current_Coins);
    setText(levelTitle, "Level " + std::to_string(GameSetting::currentLevel));
    setText(txtCoins, coins);
    setText(coinsLevel, coins);
    setText(goalCoins, "/" + std::to_string(GameSetting::STAR1));
    setText(txtGems, "0");
    setText(txtXP, std::to_string(GameSetting::Current_XP));
    setText(clientServed, std::to_string(GameSetting::customersServed));
    setText(coinTips, std::to_string(GameSetting::Current_Bonus));
    setText(coinsGlobal, GlobalFunctions::FormatAmount(GlobalFunctions::GetCoins(world())));
}

void GameLost::BackMap() {
    GlobalFunctions::playButtonClick(world());
    // Time runs at normal speed again only if the map really opens.
    if (openMap(world())) world().time().setTimeScale(1.0f);
}

void GameLost::Replay() {
    // With no life left the replay is skipped, but the click still sounds.
    if (LifeInGame::checkLives(world())) LifeInGame::replayLevel(world());
    GlobalFunctions::playButtonClick(world());
}

}  // namespace game
