#include "game/bot/PlayerModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Space.h"
#include "engine/core/Transform.h"
#include "engine/scene/HeadlessRunner.h"
#include "game/bot/TapCheck.h"

namespace game {
namespace {

// Draws of a point inside a partly covered object before the finger goes to its centre.
constexpr int kAimTries = 4;
// Draws of a point beside an object, each farther out (what it holds may stick out of its
// rectangle), before the tap is made on it after all.
constexpr int kMissTries = 6;
// How far beside its edge a wrong tap lands, as a share of the object's extent that way.
constexpr float kMissNearest = 0.1f;
constexpr float kMissFarthest = 0.6f;

// splitmix64: nearby run seeds give unrelated streams, apart from the world's.
std::uint64_t streamSeed(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// A point of `object`'s rectangle, given as shares of its width and height, in canvas pixels.
engine::Vec2 canvasPointOf(const engine::GameObject& object, float u, float v) {
    const engine::Transform& t = object.transform();
    const engine::Vec2 local = t.rectMin() + engine::Vec2(t.size().x * u, t.size().y * v);
    return engine::space::worldToCanvas(t.worldMatrix().apply(local));
}

}  // namespace

std::optional<PlayerKind> playerKindNamed(std::string_view name) {
    for (const PlayerTraits& row : kPlayerTraits) {
        if (name == playerKindName(row.kind)) return row.kind;
    }
    return std::nullopt;
}

const char* playerKindName(PlayerKind kind) {
    switch (kind) {
        case PlayerKind::Expert:
            return "expert";
        case PlayerKind::Casual:
            return "casual";
        case PlayerKind::Novice:
            return "novice";
    }
    return "expert";
}

const PlayerTraits& traitsOf(PlayerKind kind) {
    return *std::find_if(std::begin(kPlayerTraits), std::end(kPlayerTraits),
                         [kind](const PlayerTraits& row) { return row.kind == kind; });
}

PlayerModel::PlayerModel(PlayerKind kind, std::uint64_t seed)
    : traits_(traitsOf(kind)), random_(streamSeed(seed)) {}

void PlayerModel::saw(double now, engine::GameObject* object) {
    if (expert()) return;
    const double reaction = drawReaction();
    reactions_.push_back(reaction);
    readyAt_ = std::max(readyAt_, now + reaction);
    if (!object) return;
    std::erase_if(misreadings_,
                  [object](const Misreading& m) { return !m.object || m.object.refersTo(object); });
    const auto error = static_cast<float>(traits_.readError);
    misreadings_.push_back({object->handle(), 1.0f + random_.range(-error, error)});
}

float PlayerModel::reads(const engine::GameObject& object, float trueSeconds) const {
    const auto reading =
        std::find_if(misreadings_.begin(), misreadings_.end(),
                     [&](const Misreading& m) { return m.object.refersTo(&object); });
    // The expert, and anything on screen before the bot first looked, is read true.
    return reading == misreadings_.end() ? trueSeconds : trueSeconds * reading->factor;
}

engine::Vec2 PlayerModel::aim(engine::World& world, engine::GameObject& target, bool inPlay,
                              double now) {
    if (expert()) return engine::canvasCentreOf(target);
    Tap tap{.time = now, .at = engine::canvasCentreOf(target), .inPlay = inPlay};
    if (inPlay && random_.value() < traits_.wrongTapShare) {
        for (int i = 0; i < kMissTries && !tap.wrong; ++i) {
            const engine::Vec2 beside = pointBeside(target, static_cast<float>(i + 1));
            // Whatever the finger lands on there takes the tap, as it would a player's.
            if (!tapReachesAt(world, target, beside)) {
                tap.at = beside;
                tap.wrong = true;
            }
        }
    }
    for (int i = 0; i < kAimTries && !tap.wrong; ++i) {
        const engine::Vec2 within = pointWithin(target);
        if (tapReachesAt(world, target, within)) {
            tap.at = within;
            break;
        }
    }
    taps_.push_back(tap);
    return tap.at;
}

double PlayerModel::drawReaction() {
    // Box-Muller: a standard normal from two uniform draws; 1 - value() is never 0.
    const double u1 = 1.0 - random_.value();
    const double u2 = random_.value();
    const double normal = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
    return std::max(traits_.reactionFloor,
                    traits_.reactionMedian * std::exp(traits_.reactionShape * normal));
}

engine::Vec2 PlayerModel::pointWithin(const engine::GameObject& target) {
    const auto half = static_cast<float>(traits_.aimShare) * 0.5f;
    return canvasPointOf(target, 0.5f + random_.range(-half, half),
                         0.5f + random_.range(-half, half));
}

engine::Vec2 PlayerModel::pointBeside(const engine::GameObject& target, float reach) {
    const int side = random_.range(0, 4);
    const float along = random_.value();
    const float out = reach * random_.range(kMissNearest, kMissFarthest);
    const float u = side == 0 ? -out : side == 1 ? 1.0f + out : along;
    const float v = side == 2 ? -out : side == 3 ? 1.0f + out : along;
    const engine::Vec2 at = canvasPointOf(target, u, v);
    return {std::clamp(at.x, 0.0f, engine::space::kCanvasWidth - 1.0f),
            std::clamp(at.y, 0.0f, engine::space::kCanvasHeight - 1.0f)};
}

}  // namespace game
