#include "game/bot/CampaignBot.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/ui/Label.h"
#include "game/achievements/AchievementWarning.h"
#include "game/achievements/Achievements.h"
#include "game/bot/TapCheck.h"
#include "game/core/GameConstant.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/level/RestaurantManager.h"
#include "game/meta/InteriorUpgrades.h"
#include "game/meta/InteriorUpgradesPopup.h"
#include "game/meta/InteriorUpgradesPopupItem.h"
#include "game/meta/KitchenUpgrades.h"
#include "game/meta/PrePlayPopup.h"
#include "game/meta/UnlockRestaurant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "game/rewards/CrossPromoBtn.h"
#include "game/rewards/DailyRewardWarning.h"
#include "game/rewards/DailyRewardsInterface.h"
#include "game/scenes/MapScene.h"
#include "game/templates/DailyRewardsTemplate.h"
#include "game/templates/FortuneWheelTemplate.h"
#include "game/templates/RateUsTemplate.h"
#include "game/tutorial/TutorialController.h"
#include "game/wheel/FortuneWheelButton.h"
#include "game/wheel/WheelSpinCost.h"
#include "game/wheel/spinner.h"
#include "platform/Lives.h"
#include "platform/SceneLoader.h"

namespace game {
namespace {

// Buttons that close a popup without buying anything, in the order a player would pick them.
constexpr std::array<const char*, 4> kClosingButtons{kRateUsLater, "OK", "Close", "Continue"};

struct Price {
    int coins = 0;
    int gems = 0;
    bool operator<(const Price& other) const {
        return coins != other.coins ? coins < other.coins : gems < other.gems;
    }
};

bool affordable(engine::World& world, const Price& price) {
    return GlobalFunctions::GetCoins(world) >= price.coins &&
           GlobalFunctions::GetGems(world) >= price.gems;
}

// The number a price label shows; nullopt for none.
std::optional<int> shownNumber(engine::GameObject& card, const char* labelPath) {
    const auto* label = engine::require<engine::Label>(card, labelPath);
    if (!label) return std::nullopt;
    int value = 0;
    const std::string& text = label->text;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

engine::GameObject* findByName(engine::GameObject& node, std::string_view name) {
    if (node.name() == name && shownOnScreen(&node)) return &node;
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        if (engine::GameObject* found = findByName(node.child(i), name)) return found;
    }
    return nullptr;
}

bool levelInPlay() {
    return RestaurantManager::instance && !GameSetting::levelDecided();
}

}  // namespace

CampaignBot::CampaignBot(engine::World& world, UpgradePolicy policy, LevelBot::Options level)
    : world_(world), policy_(policy), levelOptions_(level) {
    levelOptions_.playOn = true;
}

bool CampaignBot::waitsForALife() const {
    return !levelInPlay() && platform::Lives::current(world_) <= 0;
}

engine::GameObject* CampaignBot::nextTap() {
    if (platform::SceneLoader::instance) return nullptr;  // the loading screen is up
    // The map's popups (and the lives popup over a lost level) come before anything else.
    if (engine::GameObject* target = menuTap()) {
        tapPoint_ = engine::canvasCentreOf(*target);
        return target;
    }
    if (RestaurantManager::instance) return levelTap();
    return nullptr;
}

engine::GameObject* CampaignBot::levelTap() {
    if (!(botLevel_ == RestaurantManager::instance)) {
        // A fresh level bot for each level: it reads each kitchen anew.
        LevelBot::Options options = levelOptions_;
        options.seed += static_cast<std::uint64_t>(levelsStarted_++);
        levelBot_.emplace(world_, options);
        botLevel_ = RestaurantManager::instance;
    }
    engine::GameObject* target = levelBot_->nextTap();
    if (target) tapPoint_ = levelBot_->tapPoint();
    return target;
}

engine::GameObject* CampaignBot::menuTap() {
    const double now = world_.time().unscaledTime();
    if (lastMenuTap_ && now - *lastMenuTap_ < kMenuReactionSeconds) return nullptr;
    engine::GameObject* canvas = world_.findWithTag(names::canvas);
    engine::GameObject* target = nullptr;
    if (!RestaurantManager::instance && TutorialController::running()) {
        // The map's and the interior scene's tutorials lead; nothing else is tapped meanwhile.
        target = tutorialTap(world_);
        if (target) lastMenuTap_ = now;
        return target;
    }
    if (canvas) {
        // The popup opened last is on top: it is the one to answer.
        for (std::size_t i = canvas->childCount(); i-- > 0 && !target;) {
            engine::GameObject& child = canvas->child(i);
            if (shownOnScreen(&child)) target = popupTap(child);
        }
    }
    if (!target && !RestaurantManager::instance &&
        world_.scenes().activeSceneName() == names::mapScene) {
        target = mapTap();
    }
    if (target) lastMenuTap_ = now;
    return target;
}

// The answer to one child of the canvas, or nullptr when it is not a popup of the map's or
// it has nothing to tap yet.
engine::GameObject* CampaignBot::popupTap(engine::GameObject& popup) {
    if (auto* screen = popup.getComponent<KitchenUpgrades>()) return kitchenTap(*screen);
    if (auto* interior = popup.getComponent<InteriorUpgradesPopup>()) return interiorTap(*interior);
    if (auto* prePlay = popup.getComponent<PrePlayPopup>()) return prePlayTap(*prePlay);
    if (auto* list = popup.getComponent<Achievements>()) return achievementsTap(*list);
    if (popup.name() == kFortuneWheelName) return wheelTap(popup);
    if (auto* calendar = popup.getComponent<DailyRewardsInterface>()) return calendarTap(*calendar);
    if (auto* unlocked = popup.getComponent<UnlockRestaurantComplete>()) {
        engine::GameObject* open = unlocked->btnOpenRestaurant.get();
        return tappable(shownOnScreen(open) ? open : unlocked->btnAwesome.get());
    }
    // The level-up, the rating prompt, the lives popups, the shops, the offers and the
    // rewarded video offer that follows a shop are closed.
    const std::string_view name = popup.name();
    for (std::string_view closable :
         {std::string_view("LevelUp"), std::string_view(kRateUsName),
          std::string_view("LifeInGame"), std::string_view("LifeRefillMap"),
          std::string_view("CoinsIAP"), std::string_view("GemsIAP"),
          std::string_view("StarterPack"), std::string_view("KitchenPack"),
          std::string_view("MasterChefPack"), std::string_view("WeekendPromo"),
          std::string_view("WatchVideo"), std::string_view(CrossPromoBtn::kPopup)}) {
        if (name == closable) return closeButton(popup);
    }
    return nullptr;
}

engine::GameObject* CampaignBot::kitchenTap(KitchenUpgrades& screen) {
    // The screen shows the current restaurant's kitchen (it notes which at its first frame).
    const int restaurant = LevelsSet::getCurrentRestaurant(world_);
    const KitchenAppliance* cheapest = nullptr;
    engine::GameObject* cheapestCard = nullptr;
    Price best;
    if (policy_ != UpgradePolicy::None) {
        for (const KitchenAppliance& appliance : kKitchenAppliances) {
            if (appliance.restaurant != restaurant) continue;
            const int level = world_.preferences()->getInt(appliance.key);
            engine::GameObject* panel = (screen.*appliance.right).get();
            if (level < 1 || level >= 3 || !panel) continue;
            // The card of the next level shows what it costs.
            engine::GameObject* card =
                engine::require(*panel, KitchenUpgrades::kLevels[static_cast<std::size_t>(level)]);
            if (!card) continue;
            const std::optional<int> coins = shownNumber(*card, KitchenUpgrades::kCoinsText);
            const std::optional<int> gems = shownNumber(*card, KitchenUpgrades::kGemsText);
            if (!coins || !gems) continue;
            const Price price{*coins, *gems};
            if (!affordable(world_, price) || (cheapest && !(price < best))) continue;
            cheapest = &appliance;
            cheapestCard = card;
            best = price;
        }
    }
    if (!cheapest) return closeButton(screen.gameObject());
    // Its price panel first, then the card's button.
    if (!shownOnScreen(cheapestCard)) return tappable((screen.*cheapest->left).get());
    return tappable(engine::require(*cheapestCard, KitchenUpgrades::kButton));
}

engine::GameObject* CampaignBot::interiorTap(InteriorUpgradesPopup& popup) {
    engine::GameObject* area = popup.UpgradeArea.get();
    if (policy_ != UpgradePolicy::Balanced || !area) {
        return tappable(findByName(popup.gameObject(), "Continue"));
    }
    const int restaurant = LevelsSet::getCurrentRestaurant(world_);
    engine::GameObject* cheapest = nullptr;
    Price best;
    for (std::string_view item : keys::interiorItems) {
        const int level = world_.preferences()->getInt(keys::interior(item, restaurant));
        if (level >= GameConstant::maxInteriorUpgradeLevelPerItem) continue;
        engine::GameObject* card =
            engine::require(*area, InteriorUpgrades::levelPath(restaurant, item, level));
        const auto* offer = card ? card->getComponent<InteriorUpgradesPopupItem>() : nullptr;
        if (!offer || !shownOnScreen(card)) continue;
        const Price price{offer->ItemInfo.coins, offer->ItemInfo.gems};
        if (!affordable(world_, price) || (cheapest && !(price < best))) continue;
        cheapest = card;
        best = price;
    }
    if (!cheapest) return tappable(findByName(popup.gameObject(), "Continue"));
    return tappable(findByName(*cheapest, "UpgradeButton"));
}

engine::GameObject* CampaignBot::calendarTap(DailyRewardsInterface& calendar) {
    // What a claim paid is collected first; a reward on offer is claimed, then the window
    // closed.
    engine::GameObject* paid = calendar.panelReward.get();
    if (shownOnScreen(paid)) return tappable(findByName(*paid, kDailyCollectButton));
    engine::GameObject* claim = calendar.buttonClaim.get();
    if (shownOnScreen(claim)) return tappable(claim);
    return tappable(findByName(calendar.gameObject(), kDailyCloseButton));
}

engine::GameObject* CampaignBot::prePlayTap(PrePlayPopup& popup) {
    // Once the map has taught the kitchen, the player looks into the dining room once.
    const engine::PreferenceStore* store = world_.preferences();
    engine::GameObject* interior = popup.upgradeInteriorBtn.get();
    if (store && store->hasKey(keys::tutMap2) && !store->hasKey(keys::tutInteriorUpgrade) &&
        shownOnScreen(interior)) {
        return tappable(interior);
    }
    engine::GameObject* play = popup.PlayBtn.get();
    // A locked restaurant's popup has no play button: the player closes it; so does one with
    // an achievement to claim on the map first.
    if (!shownOnScreen(play) || achievementWaits()) return closeButton(popup.gameObject());
    return tappable(play);
}

bool CampaignBot::achievementWaits() const {
    const AchievementWarning* warning = AchievementWarning::instance.get();
    return warning && warning->signShown();
}

engine::GameObject* CampaignBot::achievementsTap(Achievements& list) {
    for (const engine::Handle<engine::GameObject>& row : list.AchievementsArray) {
        engine::GameObject* shown = row.get();
        engine::GameObject* claim = shown ? engine::require(*shown, Achievements::kClaim) : nullptr;
        if (shownOnScreen(claim)) return tappable(claim);
    }
    return closeButton(list.gameObject());
}

std::vector<std::string> CampaignBot::takeWheelPrizes() {
    return std::exchange(wheelPrizes_, {});
}

engine::GameObject* CampaignBot::wheelTap(engine::GameObject& popup) {
    engine::GameObject* congrats = engine::require(popup, kWheelCongrats);
    engine::GameObject* rewards =
        congrats ? engine::require(*congrats, spinner::kRewards) : nullptr;
    if (shownOnScreen(congrats) && rewards) {
        engine::GameObject* collect = tappable(findByName(*congrats, kWheelCongratsOk));
        if (!collect) return nullptr;
        // The prize the card shows.
        for (std::size_t i = 0; i < rewards->childCount(); ++i) {
            if (rewards->child(i).activeSelf()) wheelPrizes_.push_back(rewards->child(i).name());
        }
        return collect;
    }
    engine::GameObject* panel = engine::require(popup, "Panel");
    const auto* wheel = panel ? engine::require<spinner>(*panel, kWheelDisc) : nullptr;
    if (!wheel) return nullptr;
    if (wheelSpinCost::freeSpinWaits(world_)) {
        return tappable(engine::require(*panel, kWheelSpin));
    }
    if (!wheel->standsStill()) return nullptr;
    return tappable(engine::require(*panel, kWheelClose));
}

engine::GameObject* CampaignBot::mapTap() {
    // The sign on the achievements button says a reward waits: claimed before playing on.
    if (achievementWaits()) return tappable(&AchievementWarning::instance->gameObject());
    // So does a free spin of the fortune wheel.
    if (wheelSpinCost::freeSpinWaits(world_)) {
        return tappable(engine::require(
            world_, std::string(names::canvas) + "/" + FortuneWheelButton::kButton));
    }
    // And a daily reward, when the calendar button's badge is up.
    if (const auto* calendar = world_.findObjectOfType<DailyRewardWarning>()) {
        const engine::GameObject* badge = calendar->warningSign.get();
        if (badge && badge->activeSelf()) return tappable(&calendar->gameObject());
    }
    const int restaurant = LevelsSet::getCurrentRestaurant(world_);
    const int level = LevelsSet::getCurrentLevelRestaurant(world_);
    const int number = (restaurant - 1) * GameConstant::RESTAURANT_MAX_LEVELS_OVERALL + level;
    const std::string path = std::string(names::canvas) + "/" + mapNames::scrollView + "/" +
                             mapNames::content + "/" + mapNames::levelsContainer + "/Level" +
                             std::to_string(number);
    return tappable(engine::require(world_, path));
}

engine::GameObject* CampaignBot::closeButton(engine::GameObject& popup) {
    for (const char* name : kClosingButtons) {
        if (engine::GameObject* button = findByName(popup, name)) return tappable(button);
    }
    return nullptr;
}

engine::GameObject* CampaignBot::tappable(engine::GameObject* button) {
    return shownOnScreen(button) && tapReaches(world_, *button) ? button : nullptr;
}

}  // namespace game
