/*
 * Animates object properties, or a plain number handed to a callback, from a start to an end
 * value. The factory methods all go through add, which creates a State and returns a Tween that
 * refers to it by id. On update, advance moves each tween through ease and write, and completion
 * callbacks run only after that whole pass. Finished states stay in the list until the end of
 * update, and tweens created meanwhile wait in added_.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Tintable.h"

namespace engine {
namespace {

// Every property travels as four floats, so one State layout and one interpolation loop serve them
// all; unused slots stay 0.
std::array<float, 4> pack(Vec2 v) {
    return {v.x, v.y, 0, 0};
}
Vec2 unpack(const std::array<float, 4>& a) {
    return {a[0], a[1]};
}

}  // namespace

// Like the other setters, looks the tween up by id on each call. On an empty handle or a finished
// tween it changes nothing, and the chain still works.
Tween& Tween::setEase(Ease e) {
    if (auto* s = manager_ ? manager_->find(id_) : nullptr) s->ease = e;
    return *this;
}
Tween& Tween::setDelay(float seconds) {
    if (auto* s = manager_ ? manager_->find(id_) : nullptr) s->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::setRepeat(int count) {
    // Counts the runs after the first: 2 plays three times in all. A negative count is not
    // decremented and so does not run out.
    if (auto* s = manager_ ? manager_->find(id_) : nullptr) s->repeats = count;
    return *this;
}
Tween& Tween::setPingPong() {
    if (auto* s = manager_ ? manager_->find(id_) : nullptr) s->pingPong = true;
    return *this;
}
Tween& Tween::setOnComplete(std::function<void()> onComplete) {
    if (auto* s = manager_ ? manager_->find(id_) : nullptr) s->onComplete = std::move(onComplete);
    return *this;
}
Tween& Tween::setUnscaledTime(bool unscaled) {
    if (auto* s = manager_ ? manager_->find(id_) : nullptr) s->unscaled = unscaled;
    return *this;
}
Tween& Tween::setFrom(std::array<float, 4> from) {
    if (auto* s = manager_ ? manager_->find(id_) : nullptr) {
        s->from = from;
        s->fromGiven = true;
    }
    return *this;
}
bool Tween::isAlive() const {
    return manager_ && manager_->find(id_) != nullptr;
}
void Tween::cancel() {
    if (manager_) manager_->cancel(id_);
}

// A null target is allowed and leaves hasTarget false, which lets advance tell a tween without an
// object from one whose object died. During update the new state goes to added_, since growing
// tweens_ would break the loop running over it.
Tween TweenManager::add(GameObject* target, Property property, std::array<float, 4> to,
                        float seconds) {
    auto s = std::make_unique<State>();
    s->id = nextId_++;
    s->property = property;
    if (target) {
        s->target = target->handle();
        s->targetKey = target;
        s->hasTarget = true;
    }
    s->to = to;
    s->duration = std::max(0.0f, seconds);
    const TweenId id = s->id;
    (updating_ ? added_ : tweens_).push_back(std::move(s));
    return Tween(this, id);
}

Tween TweenManager::moveLocal(GameObject& t, Vec2 to, float seconds) {
    return add(&t, Property::LocalPosition, pack(to), seconds);
}
Tween TweenManager::move(GameObject& t, Vec2 to, float seconds) {
    return add(&t, Property::WorldPosition, pack(to), seconds);
}
Tween TweenManager::scale(GameObject& t, Vec2 to, float seconds) {
    return add(&t, Property::Scale, pack(to), seconds);
}
Tween TweenManager::rotate(GameObject& t, float to, float seconds) {
    return add(&t, Property::Rotation, {to, 0, 0, 0}, seconds);
}
Tween TweenManager::size(GameObject& t, Vec2 to, float seconds) {
    return add(&t, Property::Size, pack(to), seconds);
}
Tween TweenManager::fade(GameObject& t, float alphaTo, float seconds) {
    return add(&t, Property::Alpha, {alphaTo, 0, 0, 0}, seconds);
}
Tween TweenManager::color(GameObject& t, Color to, float seconds) {
    return add(&t, Property::Colour, {to.r, to.g, to.b, to.a}, seconds);
}
Tween TweenManager::value(GameObject* owner, float from, float to, float seconds,
                          std::function<void(float)> onValue) {
    Tween tween = add(owner, Property::Value, {to, 0, 0, 0}, seconds);
    // Not null: the state was added just above and is not finished. The start value must be given
    // here, because advance would otherwise read it through a target that may be null.
    State* s = find(tween.id());
    s->from = {from, 0, 0, 0};
    s->fromGiven = true;
    s->onValue = std::move(onValue);
    return tween;
}

// Finished tweens are skipped, so a handle already counts as dead inside its own completion
// callback. The pointer holds while the lists grow, as each State is allocated separately, but not
// past the erase in update.
TweenManager::State* TweenManager::find(TweenId id) {
    for (auto* list : {&tweens_, &added_}) {
        for (auto& s : *list) {
            if (s->id == id && !s->finished) return s.get();
        }
    }
    return nullptr;
}

void TweenManager::stopWithoutCallback(State& s) {
    s.finished = true;
    s.completing = false;
}

void TweenManager::cancel(TweenId id) {
    // Searches by itself instead of using find, which skips finished tweens: one that has reached
    // its end but still waits for its callback must be caught too.
    for (auto* list : {&tweens_, &added_}) {
        for (auto& s : *list) {
            if (s->id == id) stopWithoutCallback(*s);
        }
    }
}

void TweenManager::cancel(const GameObject& target) {
    for (auto* list : {&tweens_, &added_}) {
        for (auto& s : *list) {
            if (s->targetKey == &target) stopWithoutCallback(*s);
        }
    }
}

bool TweenManager::isTweening(const GameObject& target) const {
    for (const auto* list : {&tweens_, &added_}) {
        for (const auto& s : *list) {
            // The address alone is not enough, since a new object may sit where a dead one was;
            // the handle tells them apart.
            if (s->targetKey == &target && !s->finished && !s->target.expired()) return true;
        }
    }
    return false;
}

std::array<float, 4> TweenManager::read(Property p, GameObject& o) {
    Transform& t = o.transform();
    switch (p) {
        case Property::LocalPosition:
            return pack(t.localPosition());
        case Property::WorldPosition:
            return pack(t.position());
        case Property::Scale:
            return pack(t.localScale());
        case Property::Rotation:
            return {t.localRotation(), 0, 0, 0};
        case Property::Size:
            return pack(t.size());
        case Property::Alpha:
        case Property::Colour: {
            const auto* tint = o.getComponent<Tintable>();
            // An object without a Tintable reads as opaque white. Alpha goes into slot 0, where
            // write expects it.
            const Color c = tint ? tint->color() : Color::white();
            return p == Property::Alpha ? std::array<float, 4>{c.a, 0, 0, 0}
                                        : std::array<float, 4>{c.r, c.g, c.b, c.a};
        }
        case Property::Value:
            return {};
    }
    return {};
}

void TweenManager::write(State& s, GameObject* o, const std::array<float, 4>& v) {
    // Handled before the object is touched, because a value tween may have none.
    if (s.property == Property::Value) {
        if (s.onValue) s.onValue(v[0]);
        return;
    }
    Transform& t = o->transform();
    switch (s.property) {
        case Property::LocalPosition:
            t.setLocalPosition(unpack(v));
            break;
        case Property::WorldPosition:
            t.setPosition(unpack(v));
            break;
        case Property::Scale:
            t.setLocalScale(unpack(v));
            break;
        case Property::Rotation:
            t.setLocalRotation(v[0]);
            break;
        case Property::Size:
            t.setSize(unpack(v));
            break;
        case Property::Alpha:
            // Each component keeps its own colour and takes only the new alpha, while the Colour
            // case replaces all four channels.
            o->forEachComponent<Tintable>(
                [&](Tintable& tint, Component&) { tint.setColor(tint.color().withAlpha(v[0])); });
            break;
        case Property::Colour:
            o->forEachComponent<Tintable>([&](Tintable& tint, Component&) {
                tint.setColor({v[0], v[1], v[2], v[3]});
            });
            break;
        case Property::Value:
            break;
    }
}

bool TweenManager::advance(State& s, float dt) {
    GameObject* target = s.target.get();
    if (s.hasTarget && !target) {
        s.finished = true;  // died with its object
        return false;
    }
    // A scene held by a background load (or a template being built) is not on screen yet.
    if (target && !target->scene().live()) return false;
    // Reached only once the scene is live, so neither the delay nor the duration runs down before
    // that.
    s.elapsed += dt;
    if (s.elapsed < s.delay) return false;
    if (!s.started) {
        s.started = true;
        // Read when the delay is over, not when the tween was created, so changes made to the
        // object in between are taken as the start.
        if (!s.fromGiven) s.from = read(s.property, *target);
    }
    // A small tolerance so that summed float frame times land on the end.
    constexpr float kEpsilon = 1e-5f;
    const float run = s.elapsed - s.delay;
    // A zero duration or a run at its end gives exactly 1, which the finish test below relies on.
    // With a duration of 0.3, a run of 0.299995 already counts as complete.
    const float t = s.duration > 0.0f && run + kEpsilon < s.duration ? run / s.duration : 1.0f;
    const float k = ease(s.ease, t);
    std::array<float, 4> v{};
    // The factor may lie outside 0 to 1 for the Back, Elastic and Punch eases, so values can
    // overshoot either end.
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = s.from[i] + (s.to[i] - s.from[i]) * k;
    write(s, target, v);
    if (t < 1.0f) return false;
    if (s.repeats != 0) {
        if (s.repeats > 0) --s.repeats;
        if (s.pingPong) std::swap(s.from, s.to);
        // Carries the overshoot into the next run and does not repeat the delay: delay 1, duration
        // 0.5 and elapsed 1.53 continue at 1.03. An update starts at most one new run, however
        // long the frame was.
        s.elapsed = s.delay + std::max(0.0f, s.elapsed - s.delay - s.duration);
        return false;
    }
    s.finished = true;
    return true;
}

void TweenManager::update(float deltaTime, float unscaledDeltaTime) {
    // Tweens started from here on (also from completion callbacks) wait in added_.
    updating_ = true;
    for (auto& s : tweens_) {
        if (!s->finished) s->completing = advance(*s, s->unscaled ? unscaledDeltaTime : deltaTime);
    }
    // After all tweens moved, so a callback may start, cancel or destroy anything; one
    // cancelled by an earlier callback of this frame does not call back.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        State& s = *tweens_[i];
        if (!s.completing) continue;
        s.completing = false;
        // Moved out first, so the callback runs from a local that later changes to the state
        // cannot touch. An empty function is skipped.
        if (auto done = std::move(s.onComplete)) done();
    }
    updating_ = false;
    // Erased only now, because the references used by the loops above point into these states.
    std::erase_if(tweens_, [](const auto& s) { return s->finished; });
    // These get their first advance in the next update.
    for (auto& s : added_) tweens_.push_back(std::move(s));
    added_.clear();
}

}  // namespace engine
