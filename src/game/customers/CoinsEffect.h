#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/Pointer.h"

namespace game {

class RestaurantManager;

// The coins a served customer leaves on the counter. They pay when tapped, by themselves
// after a few seconds, or when the level check collects them; collecting frees the place.
class CoinsEffect : public engine::Component, public engine::PointerHandler {
public:
    static constexpr const char* kTag = "Coins";
    static constexpr const char* kCollect = "DestroyCoins";
    static constexpr float kAutomaticSeconds = 0.1f;
    static constexpr float kWaitSeconds = 3.0f;

    int id = 0;          // this pile's order place in the controller's list
    int coinValue = 0;   // what the pile pays, tip included
    int bonusValue = 0;  // the tip
    engine::Handle<engine::GameObject> GameTopbar;
    bool GetAutomatically = false;
    engine::Vec2 _newpos;

    // The controller on the object tagged "Canvas", looked up once.
    RestaurantManager* Manage();

    // Collects now: the coins and experience fly to the top bar and count for the level.
    void DestroyCoins();
    void AddCoinGameTopbar();

    void onPointerDown(const engine::PointerEvent&) override { DestroyCoins(); }

protected:
    void onEnable() override;

private:
    engine::Handle<RestaurantManager> _manage;
};

}  // namespace game
