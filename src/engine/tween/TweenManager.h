#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;
class TweenManager;

using TweenId = std::uint64_t;

// A handle to a running tween with chainable settings:
//   world.tweens().scale(obj, {1.2f, 1.2f}, 0.3f).setEase(Ease::OutBack).setDelay(0.1f);
// Settings made after the first update still apply from then on.
class Tween {
public:
    Tween() = default;
    Tween& setEase(Ease e);
    Tween& setDelay(float seconds);
    // -1 repeats for ever; each repeat starts again from the start value.
    Tween& setRepeat(int count);
    // Repeats go back and forth instead of restarting.
    Tween& setPingPong();
    Tween& setOnComplete(std::function<void()> onComplete);
    // Runs on unscaled time, so it goes on while the game is paused.
    Tween& setUnscaledTime(bool unscaled = true);
    // Starts from this value instead of the current one.
    Tween& setFrom(std::array<float, 4> from);

    TweenId id() const { return id_; }
    bool isAlive() const;
    void cancel();

private:
    friend class TweenManager;
    Tween(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}
    TweenManager* manager_ = nullptr;  // the world's manager outlives its handles' use
    TweenId id_ = 0;
};

// Tweens of object properties over time. A tween dies with its object, silently.
class TweenManager {
public:
    Tween moveLocal(GameObject& target, Vec2 to, float seconds);
    Tween move(GameObject& target, Vec2 worldTo, float seconds);
    Tween scale(GameObject& target, Vec2 to, float seconds);
    Tween rotate(GameObject& target, float degreesTo, float seconds);
    Tween size(GameObject& target, Vec2 to, float seconds);
    // Alpha and colour of the object's own Tintable components.
    Tween fade(GameObject& target, float alphaTo, float seconds);
    Tween color(GameObject& target, Color to, float seconds);
    // Calls `onValue` with values from `from` to `to`; lives with `owner` when given.
    Tween value(GameObject* owner, float from, float to, float seconds,
                std::function<void(float)> onValue);

    void cancel(TweenId id);
    // Every tween on `target`; completion callbacks do not run, not even those of tweens
    // that reached their end this frame and wait for theirs.
    void cancel(const GameObject& target);
    bool isTweening(const GameObject& target) const;
    std::size_t size() const { return tweens_.size() + added_.size(); }

    void update(float deltaTime, float unscaledDeltaTime);

private:
    friend class Tween;
    enum class Property {
        LocalPosition,
        WorldPosition,
        Scale,
        Rotation,
        Size,
        Alpha,
        Colour,
        Value
    };
    struct State {
        TweenId id = 0;
        Property property = Property::Value;
        Handle<GameObject> target;
        const GameObject* targetKey = nullptr;  // for matching only
        bool hasTarget = false;
        std::array<float, 4> from{};
        std::array<float, 4> to{};
        bool fromGiven = false;
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        Ease ease = Ease::Linear;
        int repeats = 0;
        bool pingPong = false;
        bool unscaled = false;
        bool started = false;
        bool finished = false;
        bool completing = false;  // reached its end this frame; its callback is due
        std::function<void()> onComplete;
        std::function<void(float)> onValue;
    };
    Tween add(GameObject* target, Property property, std::array<float, 4> to, float seconds);
    State* find(TweenId id);
    static void stopWithoutCallback(State& s);
    // Advances one tween; true when it finished this frame.
    bool advance(State& s, float dt);
    static std::array<float, 4> read(Property p, GameObject& o);
    static void write(State& s, GameObject* o, const std::array<float, 4>& v);

    std::vector<std::unique_ptr<State>> tweens_;
    std::vector<std::unique_ptr<State>> added_;
    TweenId nextId_ = 1;
    bool updating_ = false;
};

}  // namespace engine
