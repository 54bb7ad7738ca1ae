#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace game {

// The popup every level opens behind: the level number, the coin goal, the goal icon and the
// three boosters ("noBurnBoost", "profitBoost", "fastCookBoost"). A booster in stock can be
// used once; an empty one can be bought for gems. The level stays paused until play.
class MissionPopup : public engine::Component {
public:
    // The children of each booster panel.
    static constexpr const char* kLocker = "Locker";
    static constexpr const char* kCaption = "Caption";  // hidden under the locker's padlock
    static constexpr const char* kBuyButton = "btn-buy";
    static constexpr const char* kCost = "cost";  // the buy button's text
    static constexpr const char* kUseButton = "btn-use";
    static constexpr const char* kStock = "currentNumber";

    engine::Handle<engine::Label> coinsGoal;
    engine::Handle<engine::Label> LevelTitle;
    engine::Handle<engine::GameObject> LevelTypeContainer;
    engine::Handle<engine::GameObject> noBurnBoost;
    engine::Handle<engine::GameObject> profitBoost;
    engine::Handle<engine::GameObject> fastCooking;
    // The stocks as this popup knows them: read at start, changed by buying and using.
    int noBurnBoostValue = 0;
    int profitBoostValue = 0;
    int fastCookingValue = 0;

    // Takes one from the stock and puts the booster in force for this level. Once per
    // level, and only with something in stock; an unknown type does nothing.
    void UseBooster(std::string_view boosterType);
    // Pays the gem cost for three more, when the booster is offered for gems; too few gems
    // open the gem shop instead. An unknown type does nothing.
    void BuyBooster(std::string_view boosterType);
    // The play button: the level runs.
    void hideMissionPopup();

protected:
    void start() override;
};

}  // namespace game
