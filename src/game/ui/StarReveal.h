#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/time/Coroutine.h"

namespace game {

// The three star pictures of a won level, hidden until each is awarded.
using StarSlots = std::array<engine::Handle<engine::GameObject>, 3>;

// The three star sockets of the won banner art, with their full stars hidden inside; `centre`
// is the banner's centre in design pixels of `parent`. The middle star is the big one.
StarSlots makeWonStars(engine::GameObject& parent, engine::Vec2 centre);

// Shows a won star: it bounces in from nothing with a sparkle and a ding, on real time (the
// level's clock may be stopped behind a result screen).
void popStar(engine::GameObject& star);

// Pops the first `count` stars one after another, `gapSeconds` of real time apart.
engine::Coroutine revealStars(StarSlots stars, int count, float gapSeconds);

// Reveals `count` stars once it starts, after `delaySeconds`: the won banner's stars.
class StarReveal : public engine::Component {
public:
    StarSlots Star;
    int count = 0;
    float delaySeconds = 0.0f;
    float gapSeconds = 0.0f;

protected:
    void start() override;
};

}  // namespace game
