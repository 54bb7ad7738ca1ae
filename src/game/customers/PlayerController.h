#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// A customer: walks in from a spawn point to the order place the level controller gave it
// and waits there.
class PlayerController : public engine::Component {
public:
    static constexpr const char* kTag = "Player";
    // Closer than this to its place the customer has arrived (world units).
    static constexpr float kArrivalDistance = 0.096f;

    engine::Handle<engine::GameObject> _target;  // the order place
    int indexCustomer = 0;                       // 1-based customer look
    bool isOrder = false;                        // arrived and ordering
    bool hideOrderBanner = false;                // the main order is over
    engine::Handle<engine::GameObject> invisiblePosition;  // where the chef serves from
    engine::Handle<engine::GameObject> mainCharacter;      // the chef
    engine::Handle<engine::SkeletonAnimation> SkeletronAnimation;

protected:
    void start() override;
    void update() override;

private:
    void arrive(engine::GameObject& place);
    // The body's looping animation: "walking", "idle" or "angry".
    void switchMood(const char* animation);
};

}  // namespace game
