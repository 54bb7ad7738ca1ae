#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/meta/InteriorUpgradeDB.h"

namespace game {

// One card of the interior upgrade popup: the price and experience of the item's next level
// and the button that buys it. The fully upgraded card shows the experience only and has no
// button.
class InteriorUpgradesPopupItem : public engine::Component {
public:
    enum class InteriorType { Aquarium = 0, TV = 1, Tables = 2, Plants = 3 };
    // "Tables" for InteriorType::Tables.
    static std::string_view nameOf(InteriorType type);

    int currentRestaurant = 1;
    std::string currentLevelName;  // the item's store key, "Tables_2"
    int currentInteriorUpgradeLevel = 1;
    // Price plates; the first child of each is its number label.
    engine::Handle<engine::GameObject> GemsText;
    engine::Handle<engine::GameObject> CoinsText;
    engine::Handle<engine::Label> XpText;
    InteriorType interiorType = InteriorType::Aquarium;
    InteriorUpgradeInfo ItemInfo;

    // The card's buy button: pays, raises the item a level and shows the next card.
    void Upgrade();

protected:
    void start() override;
};

}  // namespace game
