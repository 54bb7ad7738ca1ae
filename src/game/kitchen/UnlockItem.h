#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks a kitchen slot, pan, portion or plate as usable in this level. No behaviour of its
// own: the kitchen set-up writes it, the stations and the mission popup read it.
class UnlockItem : public engine::Component {
public:
    bool Unlocked = false;
    bool WithChildrenToUnlock = false;  // the slot holds food objects as children
};

}  // namespace game
