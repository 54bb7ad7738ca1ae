#include "game/level/GameWin.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameConstant.h"
#include "game/core/GameSetting.h"
#include "game/level/LevelStart.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelResult.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "game/templates/RateUsTemplate.h"

namespace game {
namespace {

constexpr int kRatingEvery = 5;     // levels between rating prompts
constexpr int kPromoFromLevel = 6;  // the offer popup comes only after the first levels
// The offer may come up once the stars have had their moment.
constexpr float kPromoAfterSeconds = 2.0f;

void show(const engine::Handle<engine::Label>& label, const char* field, std::string text) {
    if (engine::Label* shown = label.get()) {
        shown->text = std::move(text);
        return;
    }
    engine::log().error(std::string("GameWin: no ") + field + " label");
}

int doubled(int amount) {
    return static_cast<int>(std::min<long long>(2LL * amount, std::numeric_limits<int>::max()));
}

engine::Coroutine offerAfter(engine::Handle<GameWin> popup, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (GameWin* self = popup.get()) self->showPromoIap();
}

}  // namespace

int GameWin::starsFor(int coins) {
    if (coins >= GameSetting::STAR3) return 3;
    if (coins >= GameSetting::STAR2) return 2;
    return coins >= GameSetting::STAR1 ? 1 : 0;
}

void GameWin::start() {
    showPopupInfo();
    if (engine::GameObject* holder = LevelType.get()) {
        GlobalFunctions::ShowLevelTypes(*holder);
    } else {
        engine::log().error("GameWin: no LevelType holder");
    }
    showStars();
    offerRating();
    startCoroutine(offerAfter(handleAs<GameWin>(), kPromoAfterSeconds));
}

void GameWin::offerRating() {
    const int level = LevelsSet::getCurrentLevelRestaurant(world());
    if (world().preferences()->hasKey(keys::rating)) return;
    if (level >= kRatingEvery && level % kRatingEvery == 0)
        GlobalFunctions::openPopup(world(), kRateUsTemplate);
}

void GameWin::showPopupInfo() {
    show(txtCoins, "txtCoins", std::to_string(GameSetting::Current_Coins));
    show(coinsLevel, "coinsLevel", std::to_string(GameSetting::Current_Coins));
    show(txtXP, "txtXP", std::to_string(GameSetting::Current_XP));
    show(clientServed, "clientServed", std::to_string(GameSetting::customersServed));
    show(coinTips, "coinTips", std::to_string(GameSetting::Current_Bonus));
    show(coinsGlobal, "coinsGlobal",
         GlobalFunctions::FormatAmount(GlobalFunctions::GetCoins(world())));
    show(txtGems, "txtGems", std::to_string(GameSetting::Current_Gems));
}

void GameWin::showStars() {
    const int stars = starsFor(GameSetting::Current_Coins);
    if (stars == 0) return;  // a won level has reached its goal
    // Full gems for three stars, one fewer for two, two fewer for one.
    GameSetting::Current_Gems -= 3 - stars;
    show(txtGems, "txtGems", std::to_string(GameSetting::Current_Gems));
    GameSetting::Current_Stars = stars;
    startCoroutine(revealStars(Star, stars, kStarGapSeconds));
}

void GameWin::throughAdManager(const std::function<void(bool earned)>& done) {
    if (AdsManager* ads = AdsManager::instance.get()) ads->showRewardedInterstitial(done);
}

void GameWin::DoubleCoins() {
    GlobalFunctions::playButtonClick(world());
    showRewardedInterstitial([popup = handleAs<GameWin>()](bool earned) {
        GameWin* self = popup.get();
        if (!earned || !self) return;
        self->HandleShowResult();
        GlobalFunctions::AddDoubleCoinsVideo(self->world(), 1);
    });
}

void GameWin::HandleShowResult() {
    GameSetting::Current_Coins = doubled(GameSetting::Current_Coins);
    GameSetting::Current_Gems = doubled(GameSetting::Current_Gems);
    showPopupInfo();
    GlobalFunctions::playEffect(world(), GlobalFunctions::kCollectGemSound);
    if (engine::GameObject* button = DoubleCoinsBtn.get()) button->setActive(false);
}

void GameWin::Replay() {
    GlobalFunctions::playButtonClick(world());
    OnNextBtnClick();
    world().time().setTimeScale(1.0f);
}

void GameWin::GoNext() {
    GlobalFunctions::playButtonClick(world());
    const int restaurant = LevelsSet::getCurrentRestaurant(world());
    const int level = LevelsSet::getCurrentLevelRestaurant(world());
    {
        // The result and the progress it brings are stored whole, or not at all.
        const engine::PreferenceStore::SaveBatch levelEnd(*world().preferences());
        storeResult(restaurant, level);
        moveOn(restaurant, level);
    }
    world().time().setTimeScale(1.0f);
}

void GameWin::storeResult(int restaurant, int level) {
    const LevelResult run = LevelResult::ofLevelInPlay();
    const std::optional<LevelResult> best = LevelResult::stored(world(), restaurant, level);
    if (best && best->stars >= run.stars) return;  // no better than the best run: nothing new
    LevelsSet::setCurrentLevelRestaurantArray(world());
    if (best) {
        // The level moves from the counter of its old stars to that of its new ones.
        LevelsSet::addToStoredInt(world(), keys::stars(restaurant, best->stars), -1);
    } else {
        LevelsSet::setNbrCompletedLevelsPerRestaurant(world());
    }
    LevelsSet::setStarsNbrLevels(world(), run.stars);
    payLevelResult(world(), best ? run - *best : run);
}

void GameWin::moveOn(int restaurant, int level) {
    engine::PreferenceStore& store = *world().preferences();
    if (GameConstant::isLastLevel(restaurant, level)) {
        // The last restaurant has none after it: the game is finished, nothing to announce,
        // and the map keeps the player at the end of the road.
        if (restaurant < GameConstant::RestaurantsNumber) {
            GlobalFunctions::UnlockRestaurant(world(), restaurant + 1);
            store.setInt(keys::newRestaurantUnlockedPopup, 1);
            LevelsSet::SetCurrentRestaurantLevel(world(), 1);
        }
        leaveForMap();
        return;
    }
    if (GameSetting::currentLevel <= 1 && restaurant == 1) {
        // The game's very first level goes straight on to the second.
        LevelsSet::SetCurrentRestaurantLevel(world(), level + 1);
        OnNextBtnClick();
        return;
    }
    // The map opens the interior screen after an odd level, the kitchen after an even one.
    store.setInt(level % 2 == 1 ? keys::showInteriorUpgrade : keys::showKitchenUpgrade, 1);
    LevelsSet::SetCurrentRestaurantLevel(world(), level + 1);
    leaveForMap();
}

void GameWin::leaveForMap() {
    if (!openMap(world())) engine::log().error("GameWin: cannot leave for the map");
}

void GameWin::OnNextBtnClick() {
    if (!continuePlaying(world(), SceneChange::BehindLoadScreen)) {
        engine::log().error("GameWin: no level to go on with");
    }
}

void GameWin::showPromoIap() {
    if (IapPromoPopup.empty()) return;  // this scene has no offer to make
    const int level = LevelsSet::getCurrentLevelRestaurant(world());
    if (level < kPromoFromLevel || world().random().value() >= GameConstant::winIapChance ||
        world().preferences()->hasKey(keys::winPromoIap)) {
        return;
    }
    GlobalFunctions::openPopup(world(), IapPromoPopup);
}

}  // namespace game
