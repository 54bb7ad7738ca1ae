#pragma once

#include "engine/core/GameObject.h"

namespace game {

// The cut-out characters: body-part sprites under a root at the feet, each turning about its
// joint, with the named looping animations of the customers ("walking", "idle", "angry") and
// of the chef ("Idle", "walking", "BothHands", "OneHand", "OneHandRight") on a
// SkeletonAnimation at the root.
namespace characters {

inline constexpr int kCustomerLooks = 4;
inline constexpr const char* kChefName = "Chef";  // the chef's rig, with its skeleton

// `look` is 1..kCustomerLooks. `feet` in design pixels relative to `parent`.
engine::GameObject& buildCustomer(engine::GameObject& parent, int look, engine::Vec2 feet,
                                  float scale);
engine::GameObject& buildChef(engine::GameObject& parent, engine::Vec2 feet, float scale);

}  // namespace characters
}  // namespace game
