#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "game/bot/CampaignBot.h"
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
    // Where the last tap named lands, in canvas pixels.
    virtual engine::Vec2 tapPoint() const = 0;
    // Told each frame's real seconds; true once the window should close.
    virtual bool finished(double seconds) = 0;
};

// --autoplay in a window: `levels` levels (more than one go on through the result popups
// and the map, buying nothing) played as `player` plays, and a few seconds on the last one's
// end banner.
class LevelWatch final : public WindowPlayer {
public:
    LevelWatch(engine::World& world, int levels, game::LevelBot::Options player = {});
    engine::GameObject* nextTap() override;
    engine::Vec2 tapPoint() const override;
    bool finished(double seconds) override;

private:
    int levels_;
    int decided_ = 0;
    bool wasDecided_ = false;
    double decidedFor_ = 0.0;
    std::optional<game::LevelBot> levelBot_;
    std::optional<game::CampaignBot> campaignBot_;
};

// --tour: the first level of each restaurant in turn, the map shown between them, as a
// player going round the restaurants sees the game.
class Tour final : public WindowPlayer {
public:
    explicit Tour(engine::World& world);
    engine::GameObject* nextTap() override;
    engine::Vec2 tapPoint() const override;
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
