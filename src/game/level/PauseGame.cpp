#include "game/level/PauseGame.h"

#include "engine/core/World.h"
#include "game/core/GameSetting.h"
#include "game/progress/GlobalFunctions.h"

namespace game {

void PauseGame::onEnable() {
    transform().setLocalScale(0.0f);
    world()
        .tweens()
        .scale(gameObject(), {1.0f, 1.0f}, kOpenSeconds)
        .setEase(engine::Ease::OutBack)
        .setUnscaledTime();
}

void PauseGame::ContinueGame() {
    GameSetting::_gameState = GameSetting::GameState::isPlaying;
    world().time().setTimeScale(1.0f);
    GlobalFunctions::playEffect(world(), "Sound/sound_button_click");
    gameObject().setActive(false);
}

}  // namespace game
