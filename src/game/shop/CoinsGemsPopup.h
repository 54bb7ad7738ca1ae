#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace game {

// The shop: three coin bundles, three gem bundles and three larger packs, each showing what
// it holds and its price. A template may leave out the small bundles' labels (the coin shop
// shows no gem bundles); the packs' are required. It grants nothing: its buy buttons tell
// the player that there is no store.
class CoinsGemsPopup : public engine::Component {
public:
    using LabelHandle = engine::Handle<engine::Label>;

    LabelHandle coins1Text, coins2Text, coins3Text;
    LabelHandle gems1Text, gems2Text, gems3Text;
    LabelHandle kitchenCoinsText, kitchenGemsText;
    LabelHandle restaurantCoinsText, restaurantGemsText;
    LabelHandle megachefCoinsText, megachefGemsText;
    LabelHandle coins1Price, coins2Price, coins3Price;
    LabelHandle gems1Price, gems2Price, gems3Price;
    LabelHandle kitchenPrice, restaurantPrice, megachefPrice;

    // Close button. Outside a level, the rewarded video offer comes next as a free way to
    // the coins and gems the player came for.
    void ClosePopup();
    // Every bundle's buy button.
    void BuyBundle();

protected:
    void start() override;
};

}  // namespace game
