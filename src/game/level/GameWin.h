#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/ui/StarReveal.h"

namespace game {

// The level-won popup: the level's results, one to three stars awarded one after another, the
// coins and gems doubled for a rewarded ad, and two ways on. Going next is when the results
// are stored and paid (a replay pays only what it adds to the level's best run), and when the
// next level, the next restaurant and the upgrade hints for the map are set.
class GameWin : public engine::Component {
public:
    // Children the builder makes and tests tap.
    static constexpr const char* kWindow = "Window";
    static constexpr const char* kDoubleCoinsButton = "DoubleCoinsBtn";
    static constexpr const char* kReplayButton = "ReplayBtn";
    static constexpr const char* kNextButton = "NextBtn";
    static constexpr float kStarGapSeconds = 0.5f;

    // Shows the rewarded interstitial and calls back once: true when the player earned the
    // reward. By default the ad manager's; with no manager or no ad ready nothing is shown and
    // no reward is given.
    using RewardedAd = std::function<void(std::function<void(bool earned)>)>;
    static void throughAdManager(const std::function<void(bool earned)>& done);

    StarSlots Star;
    engine::Handle<engine::Label> txtCoins;
    engine::Handle<engine::Label> txtGems;
    engine::Handle<engine::Label> txtXP;
    engine::Handle<engine::Label> coinTips;
    engine::Handle<engine::Label> clientServed;
    engine::Handle<engine::Label> coinsLevel;
    engine::Handle<engine::Label> coinsGlobal;
    engine::Handle<engine::GameObject> LevelType;
    engine::Handle<engine::GameObject> DoubleCoinsBtn;
    // Template path of the offer popup; a scene without one offers nothing.
    std::string IapPromoPopup;
    RewardedAd showRewardedInterstitial = throughAdManager;

    // 1, 2 or 3 for coins at the first, second or third threshold of the level in play.
    static int starsFor(int coins);

    void showPopupInfo();
    // Sets the level's stars, takes the gems of the stars missed, and reveals the stars.
    void showStars();
    // Button: offers the rewarded ad for doubled coins and gems.
    void DoubleCoins();
    void HandleShowResult();
    // Button: the same level again.
    void Replay();
    // Button: stores and pays the results, then moves on.
    void GoNext();
    // Restarts the level scene with the stored level.
    void OnNextBtnClick();
    // Sometimes, past level 5, the offer popup.
    void showPromoIap();

protected:
    void start() override;

private:
    void storeResult(int restaurant, int level);
    void moveOn(int restaurant, int level);
    void leaveForMap();
    void offerRating();
};

}  // namespace game
