#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// One of the four places at the counter. It is taken from the moment a customer is sent to
// it until the customer's coins are collected (or, unpaid, until the customer gives up).
class OrderPlace : public engine::Component {
public:
    // The place initialised last; nothing reads it.
    static inline engine::Handle<OrderPlace> instance;

    engine::Handle<engine::GameObject> Coins;  // the coin pile, with a `CoinsEffect`
    bool customerInPlace = false;
    // The serving spot in front of the place, where the chef stands to serve.
    engine::Handle<engine::GameObject> invisiblePosition;

protected:
    void awake() override;
    void onEnable() override;
};

}  // namespace game
