#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace engine {
class GameObject;
}

namespace game {

// The map's top bar: coins, gems, experience and player level. Each counter has a plate
// "<counter>Container" with the icon "<counter>Img" and the text "<counter>Text"; the coins'
// and the gems' icons are where reward coins and gems fly, and their "Plus" buttons open the
// coin and the gem shop.
class TopMenuMap : public engine::Component {
public:
    static constexpr const char* kCoins = "Coins";
    static constexpr const char* kGems = "Gems";
    static constexpr const char* kXp = "Xp";
    static constexpr const char* kPlus = "Plus";

    // The icon of `counter` from the bar: "CoinsContainer/CoinsImg".
    static std::string iconPath(std::string_view counter);

    // The top bar of the current scene; a destroyed one reads as none.
    static inline engine::Handle<TopMenuMap> instance;

    engine::Handle<engine::Label> txtCoins;
    engine::Handle<engine::Label> txtGems;
    engine::Handle<engine::Label> txtXp;
    engine::Handle<engine::Label> txtLvl;
    // Refreshes so far that played the arrival sound (only the first one does).
    int countInit = 0;

    // Shows the balances, the experience text and the player level as they are stored.
    void updateCoinsGemsXp();

    // The bar along the top edge of `canvas`, its labels wired.
    static TopMenuMap& build(engine::GameObject& canvas);

protected:
    // Opens what waits for the player (see MapArrival), then shows the counters.
    void start() override;
};

}  // namespace game
