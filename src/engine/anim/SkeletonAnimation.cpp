#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void SkeletonAnimation::Playing::advance(float deltaSeconds) {
    if (!animation) return;
    time += deltaSeconds;
    if (!loop) time = std::min(time, animation->duration);
}

void SkeletonAnimation::addAnimation(RigAnimation animation) {
    std::string name = animation.name;
    animations_.insert_or_assign(std::move(name), std::move(animation));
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
    if (playing->current.animation == &it->second) {
        playing->current.loop = loop;
        return;
    }
    bindParts(it->second);
    startBlend(*playing, Playing{&it->second, 0.0f, loop});
}

void SkeletonAnimation::clearTrack(std::size_t track) {
    if (track < tracks_.size() && tracks_[track].current.animation) {
        startBlend(tracks_[track], Playing{});
    }
}

const std::string& SkeletonAnimation::currentAnimationName(std::size_t track) const {
    static const std::string kNothing;
    if (track >= tracks_.size() || !tracks_[track].current.animation) return kNothing;
    return tracks_[track].current.animation->name;
}

SkeletonAnimation::Track* SkeletonAnimation::trackAt(std::size_t index) {
    if (index >= kMaxTracks) {
        log().error("SkeletonAnimation on \"" + gameObject().name() + "\": no track " +
                    std::to_string(index) + " (there are " + std::to_string(kMaxTracks) + ")");
        return nullptr;
    }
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
    RigPose combined;
    for (Track& track : tracks_) {
        track.current.advance(delta);
        track.previous.advance(delta);
        track.mixElapsed += delta;
        if (track.mixElapsed >= mixDuration) track.previous = Playing{};
        sample(track).layerOnto(combined);
    }
    for (const auto& [path, part] : parts_) pose(path, part, combined);
}

RigPose SkeletonAnimation::sample(const Track& track) const {
    // A fresh track fades in too, over whatever lies below it.
    const float weight = mixDuration > 0.0f ? std::min(1.0f, track.mixElapsed / mixDuration) : 1.0f;
    RigPose result;
    if (track.current.animation) result.add(*track.current.animation, track.current.time, weight);
    if (track.previous.animation) {
        result.add(*track.previous.animation, track.previous.time, 1.0f - weight);
    }
    return result;
}

void SkeletonAnimation::bindParts(const RigAnimation& animation) {
    for (const MotionChannel& channel : animation.channels) {
        if (parts_.contains(channel.part)) continue;
        GameObject* object = gameObject().find(channel.part);
        if (!object) {
            if (reportedMissing_.insert(channel.part).second) {
                log().error("SkeletonAnimation on \"" + gameObject().name() + "\": no part \"" +
                            channel.part + "\"");
            }
            continue;
        }
        const Transform& t = object->transform();
        parts_.emplace(channel.part, Part{object->handle(), t.localPosition(), t.localRotation(),
                                          t.localScale()});
    }
}

void SkeletonAnimation::pose(const std::string& path, const Part& part,
                             const RigPose& combined) const {
    GameObject* object = part.object.get();
    if (!object) return;
    const RigPose::PartOffsets offsets = combined.offsetsOf(path);
    const auto offset = [&](PartProperty property) {
        return offsets[static_cast<std::size_t>(property)];
    };
    const float uniform = offset(PartProperty::Scale);
    Transform& t = object->transform();
    t.setLocalPosition(part.restPosition +
                       Vec2{offset(PartProperty::PositionX), offset(PartProperty::PositionY)});
    t.setLocalRotation(part.restRotation + offset(PartProperty::Rotation));
    t.setLocalScale(Vec2{part.restScale.x * (1.0f + offset(PartProperty::ScaleX) + uniform),
                         part.restScale.y * (1.0f + offset(PartProperty::ScaleY) + uniform)});
}

}  // namespace engine
