/*
 * Marks a place free when enabled and keeps the latest awakened.
 */
#include "game/customers/OrderPlace.h"

namespace game {

void OrderPlace::awake() {
    instance = handleAs<OrderPlace>();
}

void OrderPlace::onEnable() {
    customerInPlace = false;
}

}  // namespace game
