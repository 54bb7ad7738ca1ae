#pragma once

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "game/bot/LevelBot.h"

namespace engine {
class World;
}

namespace app {

// A bot playing in the window for the player: what it taps, and when the window closes.
class WindowPlayer {
public:
    virtual ~WindowPlayer() = default;
    // The object to tap now, or nullptr to let this frame pass.
    virtual engine::GameObject* nextTap() = 0;
    // Told each frame's real seconds; true once the window should close.
    virtual bool finished(double seconds) = 0;
};

// --autoplay in a window: one level, and a few seconds on its end banner.
class LevelWatch final : public WindowPlayer {
public:
    explicit LevelWatch(engine::World& world) : bot_(world, {}) {}
    engine::GameObject* nextTap() override { return bot_.nextTap(); }
    bool finished(double seconds) override;

private:
    game::LevelBot bot_;
    double decidedFor_ = 0.0;
};

// --tour: the first level of each restaurant in turn, the map shown between them, as a
// player going round the restaurants sees the game.
class Tour final : public WindowPlayer {
public:
    explicit Tour(engine::World& world);
    engine::GameObject* nextTap() override;
    bool finished(double seconds) override;

private:
    enum class Phase { LevelLoading, Playing, Decided, MapLoading, OnMap };
    void goTo(Phase phase);

    engine::World& world_;
    int restaurant_ = 1;
    Phase phase_ = Phase::LevelLoading;
    double inPhase_ = 0.0;
    std::optional<game::LevelBot> bot_;
};

}  // namespace app
