#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/customers/mainCharacter.h"

namespace engine {
class World;
}

namespace game {

// What every tappable thing in the kitchen does to send the chef and to answer a tap, kept in
// one place so the stations, the food and the plates all follow the chef's calling order.

// The chef, looked up by its tag only while `cached` refers to nothing, and remembered there.
mainCharacter* findChef(engine::World& world, engine::Handle<engine::GameObject>& cached);

// Where the chef goes for a tap on `object`: its standing spot when it has one.
engine::GameObject& chefTarget(engine::GameObject& object,
                               const engine::Handle<engine::GameObject>& standingSpot);

// The first half of an errand. The target goes first, so that stopping drops an action left
// pending for another spot; an empty `action` keeps whatever is still pending.
void giveChefErrand(mainCharacter& chef, engine::GameObject& target,
                    mainCharacter::triggerFunction action);

// The second half: the chef walks to `target` and runs the pending action there.
void walkChefTo(mainCharacter& chef, engine::GameObject& target);

// `action` of `component` as the chef's pending action. Held by handle: the chef may outlive
// the component, and then the action does nothing.
template <class T>
mainCharacter::triggerFunction chefAction(engine::Handle<T> component, void (T::*action)()) {
    return [component, action] {
        if (T* self = component.get()) (self->*action)();
    };
}

// Starts the animation `object` shows over from its beginning; nothing before it played one.
void restartAnimation(engine::GameObject& object);

// Shows a tap effect and starts it over, so a tap while the last one still shows is seen too.
void showTapEffect(const engine::Handle<engine::GameObject>& effect);

// The wobble a tapped thing gives, when its animation has one.
void playWobble(engine::GameObject& object);

}  // namespace game
