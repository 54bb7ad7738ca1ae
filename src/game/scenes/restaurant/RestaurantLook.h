#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace game::restaurant {

inline constexpr int kRestaurants = 4;

// What sets one restaurant apart: its backdrop, counter and worktop art, its decor and the
// order its customer looks come in. `number` is 1 to 4.
struct RestaurantLook {
    int number = 1;
    std::string artFolder;               // "Graphics/Restaurants/Restaurant1/"
    std::vector<std::string> customers;  // customer template paths
};

RestaurantLook lookOf(int number);

// The wall decor of the restaurant, drawn over the backdrop, some of it gently moving.
void buildDecor(engine::GameObject& canvas, int number);

}  // namespace game::restaurant
