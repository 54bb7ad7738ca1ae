#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace game::interior {

// "Graphics/Interior/tables_level2": the picture of an item at a level.
std::string itemArt(std::string_view item, int level);
inline constexpr const char* kBulletEmptyArt = "Graphics/Interior/bullet_empty";
inline constexpr const char* kBulletFullArt = "Graphics/Interior/bullet_full";

// Where an item stands, in design pixels from the room's origin (y down).
struct ItemPlacement {
    std::string_view item;
    engine::Vec2 centre;
    engine::Vec2 size;
};

// "Restaurant<R>" under `room`, hidden, holding each placed item "<T>" with its pictures
// "level0" to "level3", all hidden: InteriorUpgrades shows the stored ones.
engine::GameObject& buildRestaurantItems(engine::GameObject& room, int restaurant,
                                         std::span<const ItemPlacement> placements);

}  // namespace game::interior
