#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace game {

// What one offer pack holds.
struct PackContents {
    int coins = 0;
    int gems = 0;
    int boostersOfEach = 0;  // no-burn, profit and fast-cook; 0 for a pack without them
};

// An offer popup presenting one pack: its coins and gems in plain digits, "X3" on each
// booster it holds. It grants nothing and shows no price: the buy button tells the player
// that there is no store.
class OfferPack : public engine::Component {
public:
    using LabelHandle = engine::Handle<engine::Label>;

    LabelHandle PriceCoins;
    LabelHandle PriceGems;
    // Present on the packs with boosters only.
    LabelHandle noBurnBoostTxt, profitBoostTxt, fastCookBoostTxt;

    const PackContents& contents() const { return contents_; }

    // Close button: the click, and the popup goes.
    void ClosePopup();
    void BuyPack();

protected:
    explicit OfferPack(PackContents contents) : contents_(contents) {}
    void start() override;

private:
    PackContents contents_;
};

class StarterPack final : public OfferPack {
public:
    StarterPack();
};

class KitchenPack final : public OfferPack {
public:
    KitchenPack();
};

class MasterChefPack final : public OfferPack {
public:
    MasterChefPack();
};

class WeekendPromo final : public OfferPack {
public:
    WeekendPromo();
};

}  // namespace game
