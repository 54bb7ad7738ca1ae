#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Coroutine.h"
#include "game/progress/RewardVideoWindow.h"
#include "game/progress/StoreKeys.h"
#include "platform/LocalNotifications.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The wallet, experience and player level, the per-restaurant earnings, the unlocked
// restaurants and the short amount format, as static operations on the preference store:
// nothing is kept in memory, so every screen sees the same balances. One object carrying
// this component lives for the whole run; it seeds a fresh store at its first frame.
class GlobalFunctions : public engine::Component {
public:
    static inline engine::Handle<GlobalFunctions> instance;

    // The goal icons every LevelTypeContainer holds, one per kind of level.
    static constexpr const char* kCoinsIcon = "coinsIcon";
    static constexpr const char* kTimerIcon = "timerIcon";
    static constexpr const char* kNoBurnIcon = "noBurn";
    static constexpr const char* kNoRunIcon = "noRun";
    static constexpr std::array<const char*, 4> kLevelTypeIcons{kCoinsIcon, kTimerIcon, kNoBurnIcon,
                                                                kNoRunIcon};
    // The level-up popup's rows and the numbers in them.
    static constexpr const char* kLevelRow = "Level";
    static constexpr const char* kLevelNumber = "LevelNbr";
    static constexpr const char* kCoinsRow = "Coins";
    static constexpr const char* kCoinsValue = "CoinsValue";
    static constexpr const char* kGemsRow = "Gems";
    static constexpr const char* kGemsValue = "GemsValue";
    // The loading overlay's tip and bar.
    static constexpr const char* kLoadingText = "LoadingText";
    static constexpr const char* kLoadingSlider = "Slider";
    // The load's progress while the new scene is held, ready.
    static constexpr float kSceneReady = 0.9f;

    // Balances never go below 0; a negative amount lowers them. Each change refreshes the
    // map's top bar when there is one.
    static int GetCoins(engine::World& world);
    static void AddCoins(engine::World& world, int number);
    static void SubtractCoins(engine::World& world, int number);
    static int GetGems(engine::World& world);
    static void AddGems(engine::World& world, int number);
    static void SubtractGems(engine::World& world, int number);
    // True when the balance covers the price (nothing is taken); otherwise opens the shop.
    static bool checkEnoughCoins(engine::World& world, int coinsValue);
    static bool checkEnoughGems(engine::World& world, int gemsValue);
    // A purchase priced in coins and gems, as every upgrade and unlock is paid: gems are
    // tested first, then coins, and the first one short opens its shop and nothing is taken.
    // True when both were enough and both were taken.
    static bool payCoinsAndGems(engine::World& world, int coins, int gems);
    static constexpr const char* kCoinShop = "Game/CoinsIAP";
    static constexpr const char* kGemShop = "Game/GemsIAP";

    // The experience total is never reset; level L is left once it is above 65 x L x L.
    static int GetGameXP(engine::World& world);
    // Adds experience, checks the level and, on the map, announces a waiting level-up.
    static void AddGameXP(engine::World& world, int number);
    // Raises the level by one at most when the total is above the threshold; returns it.
    static int GetGameXpLvl(engine::World& world);
    // The threshold of the current level (the level is made at least 1 first).
    static int ComputeExperiencePoints(engine::World& world);
    // "120/260": the total and the threshold.
    static std::string GetGameXpText(engine::World& world);
    // On the map, with a level-up waiting: the level-up popup, its bonus for the level
    // reached, and the reward coins and gems flying to the top bar.
    static void showLevelUp(engine::World& world);

    // Earnings of the current restaurant's best runs; the setters add, without a floor.
    static void setTotalCoinsPerRestaurant(engine::World& world, int totalCoins);
    static int getTotalCoinsPerRestaurant(engine::World& world);
    static void setTotalGemsPerRestaurant(engine::World& world, int totalGems);
    static int getTotalGemsPerRestaurant(engine::World& world);

    static int getUnlockedRestaurant(engine::World& world);
    // Raises the highest unlocked restaurant to `number` and saves at once; never lowers it.
    static void UnlockRestaurant(engine::World& world, int number);

    // 45678 -> "45K", 123456 -> "123K", 2500000 -> "2M" (digits cut, not rounded); below
    // 10000, 99999, 999999 and negative amounts in full.
    static std::string FormatAmount(int itemAmount);

    // Coins of a level in play under their own keys. Both of the first two store the amount
    // given; nothing keeps a running sum there.
    static void AddInGameCoins(engine::World& world, int number);
    static void ResetInGameCoins(engine::World& world, int number);
    static void SetInGameCoins(engine::World& world, int number, int level, int restaurant);
    static int GetInGameCoins(engine::World& world, int level, int restaurant);

    // Rewarded videos: the map's may play while fewer than 3 came in its window, the extra
    // time's while none did; the double coins' are only counted.
    static constexpr RewardVideoWindow kMapVideo{keys::rewardedVideo, keys::rewardedVideoTime, 2};
    static constexpr RewardVideoWindow kDoubleCoinsVideo{keys::doubleCoinsVideo,
                                                         keys::doubleCoinsVideoTime, 2};
    static constexpr RewardVideoWindow kCustomerBuyTimeVideo{keys::customerBuyTimeVideo,
                                                             keys::customerBuyTimeVideoTime, 1};
    static double checkRewardedVideoHoursPassed(engine::World& world);
    static int GetRewardedVideo(engine::World& world);
    static void AddRewardedVideo(engine::World& world, int number);
    static double checkDoubleCoinsVideoHoursPassed(engine::World& world);
    static int GetDoubleCoinsVideo(engine::World& world);
    static void AddDoubleCoinsVideo(engine::World& world, int number);
    static double checkCustomerBuyTimeVideoHoursPassed(engine::World& world);
    static int GetCustomerBuyTimeVideo(engine::World& world);
    static void AddCustomerBuyTimeVideo(engine::World& world, int number);

    // "01:15" for 75 seconds: whole minutes and the rest in seconds, two digits at least.
    static std::string convertTime(float timeLeft);

    // Shows the goal icon of the level in play among the container's kLevelTypeIcons; hides
    // none.
    static void ShowLevelTypes(engine::GameObject& LevelTypeContainer);

    // A copy of the popup template at `path` at the origin, under the canvas, shown.
    static engine::GameObject& openPopup(engine::World& world, std::string_view path);

    // An effect on the sound manager's shared player: it cuts off the one still sounding.
    static void playEffect(engine::World& world, std::string_view clipPath);
    // The click every button plays.
    static constexpr const char* kButtonClickSound = "Sound/sound_button_click";
    // Played when gems or a purchase are collected.
    static constexpr const char* kCollectGemSound = "Sound/soundCollectGem";
    static void playButtonClick(engine::World& world) { playEffect(world, kButtonClickSound); }

    // The first launch's change of scene, under the loading overlay "Game/Loading": the scene
    // loads in the background and comes in once ready, a few seconds on. Started by the
    // caller on its own object.
    engine::Coroutine LoadNewScene(std::string SceneName);
    // That overlay while it shows: it covers everything, a tutorial's steps too.
    engine::Handle<engine::GameObject> loadingOverlay;

    platform::LocalNotifications& notifications() { return notifications_; }

protected:
    void awake() override;
    void onEnable() override;
    void start() override;

private:
    bool isTheInstance() const { return instance.refersTo(this); }

    platform::LocalNotifications notifications_;
};

}  // namespace game
