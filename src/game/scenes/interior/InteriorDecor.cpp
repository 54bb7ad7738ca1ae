/*
 * Builds one restaurant's furniture as a tree of named nodes, with the restaurant on top, its
 * items below and one picture per level stacked on the same spot in each item.
 */
#include "game/scenes/interior/InteriorDecor.h"

#include <cctype>

#include "game/core/GameConstant.h"
#include "game/meta/InteriorUpgrades.h"
#include "game/ui/WidgetFactory.h"

namespace game::interior {

std::string itemArt(std::string_view item, int level) {
    std::string file;
    // Picture files are lower case though item names need not be; the cast keeps tolower defined
    // for negative chars.
    for (const char c : item)
        file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "Graphics/Interior/" + file + "_level" + std::to_string(level);
}

engine::GameObject& buildRestaurantItems(engine::GameObject& room, int restaurant,
                                         std::span<const ItemPlacement> placements) {
    engine::GameObject& node =
        widgets::makeNode(room, InteriorUpgrades::restaurantPath(restaurant), {0, 0});
    for (const ItemPlacement& placement : placements) {
        engine::GameObject& item =
            widgets::makeNode(node, std::string(placement.item), placement.centre, placement.size);
        // Level 0 has a picture too, so a maximum of 3 makes four images.
        for (int level = 0; level <= GameConstant::maxInteriorUpgradeLevelPerItem; ++level) {
            engine::Image& picture =
                widgets::makeImage(item, InteriorUpgrades::levelName(level),
                                   itemArt(placement.item, level), {0, 0}, placement.size);
            picture.preserveAspect = true;
            picture.raycastTarget = false;
            picture.gameObject().setActive(false);
        }
    }
    node.setActive(false);
    return node;
}

}  // namespace game::interior
