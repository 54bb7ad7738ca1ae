/*
 * Poses a rig by mixing procedural animations on stacked tracks and writing them as offsets from
 * each part's rest pose. setAnimation() binds channels to part indices and starts a blend.
 * update() advances each track, samples it into trackPose_ and layers that onto combined_ from
 * track 0 upwards, then pose() applies the outcome. Parts are only appended to parts_, so the
 * indices kept in channelParts stay valid.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// A looping animation's time just keeps growing, since the channels repeat by their own
// frequencies; duration matters only without looping.
void SkeletonAnimation::Playing::advance(float deltaSeconds) {
    if (!bound) return;
    time += deltaSeconds;
    if (!loop) time = std::min(time, bound->animation.duration);
}

void SkeletonAnimation::addAnimation(RigAnimation animation) {
    // Copied first, because the animation is moved into the map in the call that uses the name as
    // its key.
    std::string name = animation.name;
    // Room for every part it may need, taken now: its first play comes in a steady frame.
    const std::size_t channels = animation.channels.size();
    Bound& bound =
        animations_
            .insert_or_assign(
                std::move(name),
                Bound{std::move(animation), std::vector<std::size_t>(channels, RigPose::kNoPart)})
            .first->second;
    // Each channel can add at most one part. Channels of replaced animations stay counted, as the
    // parts they added remain.
    partsAtMost_ += channels;
    parts_.reserve(partsAtMost_);
    combined_.reserve(partsAtMost_);
    trackPose_.reserve(partsAtMost_);
    tracks_.reserve(kMaxTracks);
    // One replaced while it plays goes on with its new channels.
    for (const Track& track : tracks_) {
        // The replacement starts with every channel unbound, and add() would skip them all until
        // they are resolved.
        if (track.current.bound == &bound || track.previous.bound == &bound) bindParts(bound);
    }
}

void SkeletonAnimation::setAnimation(std::size_t track, std::string_view name, bool loop) {
    const auto it = animations_.find(name);
    if (it == animations_.end()) {
        log().error("SkeletonAnimation on \"" + gameObject().name() + "\": no animation \"" +
                    std::string(name) + "\"");
        return;
    }
    Track* playing = trackAt(track);
    if (!playing) return;
    // Asking again for the current animation changes only its loop flag, so this can be called
    // every frame without a restart. One that has already run to its end is not restarted either.
    if (playing->current.bound == &it->second) {
        playing->current.loop = loop;
        return;
    }
    bindParts(it->second);
    startBlend(*playing, Playing{&it->second, 0.0f, loop});
}

// Blending to an empty Playing fades the old animation out. A track with no current animation is
// left alone, so a fade in progress does not begin again.
void SkeletonAnimation::clearTrack(std::size_t track) {
    if (track < tracks_.size() && tracks_[track].current.bound) {
        startBlend(tracks_[track], Playing{});
    }
}

const std::string& SkeletonAnimation::currentAnimationName(std::size_t track) const {
    static const std::string kNothing;
    if (track >= tracks_.size() || !tracks_[track].current.bound) return kNothing;
    return tracks_[track].current.bound->animation.name;
}

SkeletonAnimation::Track* SkeletonAnimation::trackAt(std::size_t index) {
    if (index >= kMaxTracks) {
        log().error("SkeletonAnimation on \"" + gameObject().name() + "\": no track " +
                    std::to_string(index) + " (there are " + std::to_string(kMaxTracks) + ")");
        return nullptr;
    }
    // Skipped indices become empty tracks, which cover nothing and let the tracks below show
    // through.
    if (index >= tracks_.size()) tracks_.resize(index + 1);
    return &tracks_[index];
}

// A blend interrupted by another keeps only the newer of its two animations.
void SkeletonAnimation::startBlend(Track& track, Playing next) {
    track.previous = track.current;
    track.current = next;
    track.mixElapsed = 0.0f;
}

void SkeletonAnimation::update() {
    const float delta = world().time().deltaTime() * std::max(0.0f, timeScale);
    combined_.reset(parts_.size());
    for (Track& track : tracks_) {
        track.current.advance(delta);
        track.previous.advance(delta);
        track.mixElapsed += delta;
        // By now the older animation's share is zero, so it can be dropped.
        if (track.mixElapsed >= mixDuration) track.previous = Playing{};
        sample(track, trackPose_);
        trackPose_.layerOnto(combined_);
    }
    // Every known part is written, including those no animation covers, so a part returns to rest
    // once its motion has faded out.
    for (std::size_t i = 0; i < parts_.size(); ++i) pose(parts_[i], combined_.offsetsOf(i));
}

// With a mixDuration of 0.2 and 0.05 elapsed, the new animation weighs 0.25 and the old one 0.75.
// A property both move stays fully covered, while one only the new animation moves is covered by a
// quarter.
void SkeletonAnimation::sample(const Track& track, RigPose& out) const {
    // A fresh track fades in too, over whatever lies below it.
    const float weight = mixDuration > 0.0f ? std::min(1.0f, track.mixElapsed / mixDuration) : 1.0f;
    out.reset(parts_.size());
    const auto addPlaying = [&out](const Playing& playing, float share) {
        if (playing.bound)
            out.add(playing.bound->animation, playing.bound->channelParts, playing.time, share);
    };
    addPlaying(track.current, weight);
    addPlaying(track.previous, 1.0f - weight);
}

// Resolves each channel's part once; a part missing before is looked for again.
void SkeletonAnimation::bindParts(Bound& bound) {
    const std::vector<MotionChannel>& channels = bound.animation.channels;
    bound.channelParts.resize(channels.size(), RigPose::kNoPart);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (bound.channelParts[i] == RigPose::kNoPart)
            bound.channelParts[i] = partIndex(channels[i].part);
    }
}

std::size_t SkeletonAnimation::partIndex(const std::string& path) {
    // Animations share one entry per path, so their offsets meet on the same part and its rest
    // pose is captured once.
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].path == path) return i;
    }
    GameObject* object = gameObject().find(path);
    if (!object) {
        if (reportedMissing_.insert(path).second) {
            log().error("SkeletonAnimation on \"" + gameObject().name() + "\": no part \"" + path +
                        "\"");
        }
        return RigPose::kNoPart;
    }
    // The transform at this moment becomes the rest pose, so a part should be in its neutral
    // position when an animation using it is first bound.
    const Transform& t = object->transform();
    parts_.push_back(
        Part{path, object->handle(), t.localPosition(), t.localRotation(), t.localScale()});
    return parts_.size() - 1;
}

void SkeletonAnimation::pose(const Part& part, const RigPose::PartOffsets& offsets) {
    GameObject* object = part.object.get();
    // The part's object may be gone; its entry stays so that later indices do not shift.
    if (!object) return;
    const auto offset = [&](PartProperty property) {
        return offsets[static_cast<std::size_t>(property)];
    };
    const float uniform = offset(PartProperty::Scale);
    Transform& t = object->transform();
    // Offsets are applied to the stored rest pose, not the current transform, so they do not pile
    // up from frame to frame.
    t.setLocalPosition(part.restPosition +
                       Vec2{offset(PartProperty::PositionX), offset(PartProperty::PositionY)});
    t.setLocalRotation(part.restRotation + offset(PartProperty::Rotation));
    // Uniform and per-axis scale offsets add before multiplying: 0.2 and 0.1 give 1.3 times the
    // rest scale.
    t.setLocalScale(Vec2{part.restScale.x * (1.0f + offset(PartProperty::ScaleX) + uniform),
                         part.restScale.y * (1.0f + offset(PartProperty::ScaleY) + uniform)});
}

}  // namespace engine
