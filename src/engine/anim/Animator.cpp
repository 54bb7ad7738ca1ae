/*
 * Drives transforms, tint alpha and active flags from keyframe clips. play() picks a state and
 * resets the clock, advance() moves time_ and decides between looping and ending, and applyPose()
 * samples each track at time_ and writes the result. update() repeats the last two every frame,
 * then chains to the following state if there is one. advance() and applyPose() use current_
 * without a check, so it must be set before they run.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The single-axis cases read the other axis back, so separate X and Y tracks can move one object
// without overwriting each other.
void write(GameObject& target, AnimatedProperty property, float value) {
    Transform& t = target.transform();
    switch (property) {
        case AnimatedProperty::PositionX:
            t.setLocalPosition({value, t.localPosition().y});
            break;
        case AnimatedProperty::PositionY:
            t.setLocalPosition({t.localPosition().x, value});
            break;
        case AnimatedProperty::ScaleX:
            t.setLocalScale(Vec2{value, t.localScale().y});
            break;
        case AnimatedProperty::ScaleY:
            t.setLocalScale(Vec2{t.localScale().x, value});
            break;
        case AnimatedProperty::Scale:
            t.setLocalScale(value);
            break;
        case AnimatedProperty::Rotation:
            t.setLocalRotation(value);
            break;
        case AnimatedProperty::Alpha:
            target.forEachComponent<Tintable>(
                [&](Tintable& tint, Component&) { tint.setColor(tint.color().withAlpha(value)); });
            break;
        case AnimatedProperty::Active:
            // Exactly 0.5 counts as inactive.
            target.setActive(value > 0.5f);
            break;
    }
}

}  // namespace

void Animator::addState(std::string name, AnimationClip clip, std::string nextState) {
    // Replacing assigns into the existing map node, so current_ stays valid and a playing state
    // goes on with the new clip at its old time_.
    states_.insert_or_assign(std::move(name), State{std::move(clip), std::move(nextState)});
}

void Animator::play(std::string_view name, float normalizedTime) {
    const auto it = states_.find(name);
    if (it == states_.end()) {
        log().error("Animator on \"" + gameObject().name() + "\": no state \"" + std::string(name) +
                    "\"");
        return;
    }
    current_ = &it->second;
    currentName_ = it->first;
    loopsDone_ = 0;
    ended_ = false;
    time_ = 0.0f;
    // A start offset is treated as elapsed time: 2.25 on a looping clip gives two loops done and a
    // quarter of the clip, while 1 or more on a non-looping clip ends it at once.
    advance(std::max(0.0f, normalizedTime) * current_->clip.length());
    applyPose();
}

bool Animator::isPlaying(std::string_view name) const {
    return current_ && !ended_ && currentName_ == name;
}

float Animator::normalizedTime() const {
    if (!current_) return 0.0f;
    const float length = current_->clip.length();
    // A clip without length counts as complete, which also avoids dividing by zero.
    const float withinLoop = length > 0.0f ? time_ / length : 1.0f;
    return static_cast<float>(loopsDone_) + withinLoop;
}

void Animator::update() {
    if (!current_ || ended_) return;
    const Time& clock = world().time();
    advance(std::max(0.0f, speed) *
            (useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime()));
    applyPose();
    // Runs after the last pose is written, so properties the next clip has no track for keep their
    // final values.
    if (ended_ && !current_->next.empty()) play(current_->next);
}

void Animator::advance(float deltaSeconds) {
    const float length = current_->clip.length();
    time_ += deltaSeconds;
    if (time_ < length) return;
    if (current_->clip.loop && length > 0.0f) {
        // With a length of 2 and time_ at 5, two loops are counted and time_ becomes 1, so a long
        // frame loses no loops.
        const float loops = std::floor(time_ / length);
        loopsDone_ += static_cast<int>(loops);
        time_ -= loops * length;
        return;
    }
    time_ = length;
    ended_ = true;
}

void Animator::applyPose() {
    for (const KeyframeTrack& track : current_->clip.tracks) {
        if (GameObject* target = targetOf(track))
            write(*target, track.property, track.sample(time_));
    }
}

GameObject* Animator::targetOf(const KeyframeTrack& track) {
    if (track.path.empty()) return &gameObject();
    if (GameObject* found = gameObject().find(track.path)) return found;
    // insert() reports true only for a new path, so a track that fails every frame logs once.
    if (reportedMissing_.insert(track.path).second) {
        log().error("Animator on \"" + gameObject().name() + "\": no object at \"" + track.path +
                    "\"");
    }
    return nullptr;
}

}  // namespace engine
