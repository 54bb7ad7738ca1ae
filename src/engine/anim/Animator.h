#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Plays named states, each a keyframe clip over the object and its descendants (popups
// growing in, panels sliding, a sign blinking). Only the properties the current clip has
// tracks for are written; everything else is left to other code.
class Animator : public Component {
public:
    // Registers or replaces a state. A non-looping state moves on to `nextState` when it
    // ends; without one it holds its last pose.
    void addState(std::string name, AnimationClip clip, std::string nextState = {});
    bool hasState(std::string_view name) const { return states_.contains(name); }

    // Starts `name` from `normalizedTime` (0 = its beginning, restarting it when it is the
    // current state) and poses the objects at once. An unknown name is logged and ignored.
    void play(std::string_view name, float normalizedTime = 0.0f);
    // The state played last ("" before any), also once a non-looping one has ended.
    const std::string& currentState() const { return currentName_; }
    // The current state is `name` and it has not ended.
    bool isPlaying(std::string_view name) const;
    // Progress through the current state in clip lengths; the whole part counts the loops
    // done. A non-looping state stops at 1.
    float normalizedTime() const;

    float speed = 1.0f;  // negative speeds count as 0
    // Unscaled time goes on while the game is paused (time scale 0).
    bool useUnscaledTime = false;

protected:
    void update() override;

private:
    struct State {
        AnimationClip clip;
        std::string next;
    };

    void advance(float deltaSeconds);
    void applyPose();
    GameObject* targetOf(const KeyframeTrack& track);

    std::map<std::string, State, std::less<>> states_;
    const State* current_ = nullptr;  // a node of states_, which never moves
    std::string currentName_;
    float time_ = 0.0f;  // seconds into the current loop
    int loopsDone_ = 0;
    bool ended_ = false;
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
