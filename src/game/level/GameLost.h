#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace game {

// The level-lost popup: what the level earned, shown and dropped (a lost level pays nothing,
// so no gems at all), the player's coins, and the replay.
class GameLost : public engine::Component {
public:
    // The popup shown last.
    static inline engine::Handle<GameLost> instance;
    // Its replay button, in the popup's window.
    static constexpr const char* kReplayButton = "Replay";
    static constexpr const char* kMapButton = "BackMap";

    engine::Handle<engine::Label> txtCoins;
    engine::Handle<engine::Label> txtGems;
    engine::Handle<engine::Label> txtXP;
    engine::Handle<engine::Label> coinTips;
    engine::Handle<engine::Label> clientServed;
    engine::Handle<engine::Label> coinsLevel;   // the coins reached, against goalCoins
    engine::Handle<engine::Label> coinsGlobal;  // the wallet
    engine::Handle<engine::GameObject> LevelType;
    engine::Handle<engine::Label> levelTitle;  // "Level 5"
    engine::Handle<engine::Label> goalCoins;   // "/150"

    // The replay button: the level again, or the buy-lives popup with no life left.
    void Replay();
    // The map button: back to the world map.
    void BackMap();

protected:
    void onEnable() override;
};

}  // namespace game
