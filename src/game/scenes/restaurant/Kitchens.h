#pragma once

#include "engine/core/GameObject.h"

namespace game::restaurant {

class KitchenBuilder;

// Each restaurant's kitchen: its stations, pans, plates and ingredients, as many as the
// highest upgrades need, with the set-up that shows what the level offers.
void buildKitchen(engine::GameObject& canvas, int restaurant);

void buildKitchen1(KitchenBuilder& kitchen);
void buildKitchen2(KitchenBuilder& kitchen);
void buildKitchen3(KitchenBuilder& kitchen);
void buildKitchen4(KitchenBuilder& kitchen);

}  // namespace game::restaurant
