#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
class World;
}

namespace game {

// How well the level bot plays: the expert has perfect timing, reads the clocks and never
// misses; the others play as people do.
enum class PlayerKind { Expert, Casual, Novice };

std::optional<PlayerKind> playerKindNamed(std::string_view name);
const char* playerKindName(PlayerKind kind);

// What sets a player apart, one row of kPlayerTraits each.
struct PlayerTraits {
    PlayerKind kind;
    // Seconds from the frame a thing first shows to the first tap after it: log-normal with
    // this median and shape (the standard deviation of its logarithm), never below the floor.
    double reactionMedian;
    double reactionShape;
    double reactionFloor;
    // A patience bar or a burn dial is read as the true seconds times (1 + e), e uniform in
    // [-readError, +readError], drawn for each object when it shows.
    double readError;
    // Taps land uniformly within this share of the object's rectangle, about its centre.
    double aimShare;
    // The share of taps in play that land beside the object: on a neighbour or the floor.
    double wrongTapShare;
};

// The expert's row is never drawn from: it taps centres at once and reads the clocks.
inline constexpr PlayerTraits kPlayerTraits[] = {
    // kind              median shape floor  read  aim   wrong
    {PlayerKind::Expert, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {PlayerKind::Casual, 0.6, 0.35, 0.2, 0.15, 0.7, 0.03},
    {PlayerKind::Novice, 0.9, 0.4, 0.25, 0.15, 0.9, 0.06},
};

const PlayerTraits& traitsOf(PlayerKind kind);

// The human side of the level bot: when it may tap after what it saw, how it misjudges the
// bars and dials, and where its finger lands. Every draw comes from its own stream, seeded
// from the run's seed, so the world's random numbers are the same whatever the player; the
// expert draws nothing.
class PlayerModel {
public:
    struct Tap {
        double time = 0.0;
        engine::Vec2 at;  // canvas pixels
        bool inPlay = false;
        bool wrong = false;
    };

    PlayerModel(PlayerKind kind, std::uint64_t seed);

    PlayerKind kind() const { return traits_.kind; }
    bool expert() const { return traits_.kind == PlayerKind::Expert; }

    // `object` showed at `now` (an order, cooked food, coins, a popup's button, or the chef
    // arriving when it is null): a reaction is drawn, and no tap comes before it and every
    // earlier one have passed; the object gets a fresh reading error.
    void saw(double now, engine::GameObject* object);
    // Still reacting to something seen: no tap yet.
    bool reacting(double now) const { return now < readyAt_; }
    // The seconds a bar or dial of `object` showing `trueSeconds` is believed to show.
    float reads(const engine::GameObject& object, float trueSeconds) const;
    // Where a tap meant for `target` lands, in canvas pixels: its centre for the expert; for
    // the others a point within it the real hit test resolves to it, or now and then in play
    // (`inPlay`) one beside it.
    engine::Vec2 aim(engine::World& world, engine::GameObject& target, bool inPlay, double now);

    const std::vector<double>& reactions() const { return reactions_; }
    const std::vector<Tap>& taps() const { return taps_; }

private:
    struct Misreading {
        engine::Handle<engine::GameObject> object;
        float factor = 1.0f;
    };

    double drawReaction();
    engine::Vec2 pointWithin(const engine::GameObject& target);
    // A point off one side of `target`, `reach` times as far out as the nearest misses.
    engine::Vec2 pointBeside(const engine::GameObject& target, float reach);

    const PlayerTraits& traits_;
    engine::Random random_;
    double readyAt_ = 0.0;
    std::vector<Misreading> misreadings_;
    std::vector<double> reactions_;
    std::vector<Tap> taps_;
};

}  // namespace game
