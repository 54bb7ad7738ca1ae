#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/bot/LevelBot.h"
#include "game/bot/UpgradePolicy.h"

namespace engine {
class World;
}

namespace game {

class Achievements;
class DailyRewardsInterface;
class InteriorUpgradesPopup;
class KitchenUpgrades;
class PrePlayPopup;
class RestaurantManager;

// A player for the whole game, tapping only what a player taps: in a level it plays as the
// level bot does and goes on through the result popup; on the map it takes each popup as it
// comes (the upgrade screens the last win opened, the announcement of a new restaurant, the
// pre-play popup, the daily calendar's reward claimed, the level-up, the rating prompt put
// off, a shop, an offer or the video offer closed), claims every achievement the map's warning
// sign announces, spins the fortune wheel while a spin is free, and then taps the next level's
// button. On the upgrade screens it buys what its policy picks while the wallet covers it, the
// cheapest first. Like the level bot it reads the scene and never changes it.
class CampaignBot {
public:
    // Between two taps on the map and its popups: a player reads before tapping.
    static constexpr double kMenuReactionSeconds = 0.6;

    // `level` is how it plays the levels; it always plays on through their result popups.
    CampaignBot(engine::World& world, UpgradePolicy policy, LevelBot::Options level = {});

    // The object to tap now, or nullptr to let this frame pass.
    engine::GameObject* nextTap();
    // Where the last tap named lands, in canvas pixels: off the centre only in a level.
    engine::Vec2 tapPoint() const { return tapPoint_; }
    // No life is left for the level the player wants to play: only waiting brings one.
    bool waitsForALife() const;
    // The fortune wheel's segments whose prize it collected since the last call.
    std::vector<std::string> takeWheelPrizes();

private:
    engine::GameObject* menuTap();
    engine::GameObject* popupTap(engine::GameObject& popup);
    engine::GameObject* kitchenTap(KitchenUpgrades& screen);
    engine::GameObject* interiorTap(InteriorUpgradesPopup& popup);
    engine::GameObject* prePlayTap(PrePlayPopup& popup);
    // Each reward waiting on the achievements list, then the list closed.
    engine::GameObject* achievementsTap(Achievements& list);
    // The map's warning sign is up.
    bool achievementWaits() const;
    // Today's free spin taken, the prize collected, then the wheel closed.
    engine::GameObject* wheelTap(engine::GameObject& popup);
    engine::GameObject* calendarTap(DailyRewardsInterface& calendar);
    engine::GameObject* mapTap();
    engine::GameObject* levelTap();
    // A button of `popup` that closes it ("Close", "OK", "Later"), if it has one.
    engine::GameObject* closeButton(engine::GameObject& popup);
    // `button` if it is up and a tap on it reaches it, else nullptr (it is still flying in).
    engine::GameObject* tappable(engine::GameObject* button);

    engine::World& world_;
    UpgradePolicy policy_;
    LevelBot::Options levelOptions_;
    std::optional<LevelBot> levelBot_;
    int levelsStarted_ = 0;  // each level's player draws from a stream of its own
    engine::Vec2 tapPoint_;
    engine::Handle<RestaurantManager> botLevel_;  // the level the level bot was made for
    std::optional<double> lastMenuTap_;
    std::vector<std::string> wheelPrizes_;
};

}  // namespace game
