#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RigAnimation.h"
#include "engine/anim/RigPose.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Plays named procedural animations over the parts of a character rig (child objects such
// as "Body", "Head", "ArmLeft", "Face/EyeLeft"). Tracks play at the same time: where a
// higher track moves a part's property it overrides the lower ones, so a walk on track 0
// and held-out arms on track 1 make a carrying walk. Switching animation blends over
// `mixDuration` instead of snapping. Parts it has moved are its own: each frame they are
// posed from their rest pose, taken when an animation first needed them.
class SkeletonAnimation : public Component {
public:
    static constexpr std::size_t kMaxTracks = 4;

    // Registers or replaces an animation under its name.
    void addAnimation(RigAnimation animation);
    bool hasAnimation(std::string_view name) const { return animations_.contains(name); }

    // Plays `name` on `track` from its start. The animation already playing there keeps
    // running (only `loop` changes). An unknown name is logged and the track is left alone.
    void setAnimation(std::size_t track, std::string_view name, bool loop);
    // Blends the track out, back to the tracks below it or the rest pose.
    void clearTrack(std::size_t track);
    // "" when the track plays nothing.
    const std::string& currentAnimationName(std::size_t track = 0) const;

    float timeScale = 1.0f;  // on scaled game time; negative counts as 0
    float mixDuration = 0.15f;

protected:
    void update() override;

private:
    // An animation with the rig part of each of its channels, found when it is first played.
    struct Bound {
        RigAnimation animation;
        std::vector<std::size_t> channelParts;  // into parts_; RigPose::kNoPart when missing
    };
    struct Playing {
        const Bound* bound = nullptr;  // a node of animations_, which never moves
        float time = 0.0f;
        bool loop = true;
        void advance(float deltaSeconds);
    };
    struct Track {
        Playing current;
        Playing previous;  // being blended out
        float mixElapsed = 0.0f;
    };
    struct Part {
        std::string path;
        Handle<GameObject> object;
        Vec2 restPosition;
        float restRotation = 0.0f;
        Vec2 restScale;
    };

    Track* trackAt(std::size_t index);
    void startBlend(Track& track, Playing next);
    void sample(const Track& track, RigPose& out) const;
    void bindParts(Bound& bound);
    std::size_t partIndex(const std::string& path);
    static void pose(const Part& part, const RigPose::PartOffsets& offsets);

    std::map<std::string, Bound, std::less<>> animations_;
    std::vector<Track> tracks_;
    std::vector<Part> parts_;      // in the order animations first needed them; never shrinks
    std::size_t partsAtMost_ = 0;  // the channels of every animation added
    std::set<std::string, std::less<>> reportedMissing_;
    // Kept from frame to frame so that posing allocates nothing.
    RigPose combined_;
    RigPose trackPose_;
};

}  // namespace engine
