#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace engine {
class World;
}

namespace game {

// The buy-lives popup, opened by a replay with no life left: the lives filled for 10 gems,
// with or without playing the level again at once.
class LifeInGame : public engine::Component {
public:
    static constexpr const char* kTemplate = "Game/LifeInGame";

    engine::Handle<engine::Label> coins;     // the price of filling the lives
    engine::Handle<engine::Label> nextLife;  // the wait for the next free life

    // True with a life left to play; otherwise the buy-lives popup opens.
    static bool checkLives(engine::World& world);
    // The level in play from its start, at normal speed.
    static void replayLevel(engine::World& world);

    void buyLives();
    void buyLivesAndResetLevel();
    void closePopup();

protected:
    void start() override;
    void update() override;

private:
    bool pay();
};

}  // namespace game
