/*
 * Runs the popup that precedes play in a level, where the player sees the coin goal and can use or
 * buy boosters. start() reads the stocks, sets the paused state and gives each available booster's
 * panel a buy or a use button. UseBooster and BuyBooster find their booster in one shared table
 * and keep the stock field, the store and the panel in step. Using a booster raises a flag in
 * GameSetting, which does not belong to the popup and so remains after hideMissionPopup sets the
 * playing state and closes it.
 */
#include "game/meta/MissionPopup.h"

#include <array>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/core/GameSetting.h"
#include "game/customers/mainCharacter.h"
#include "game/kitchen/TappableDish.h"
#include "game/kitchen/UnlockItem.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/PopupPresenter.h"

namespace game {
namespace {

// One booster kind: its type text (which is also its stock key), the level of restaurant 1
// from which it is offered, its price, and where the popup and the level keep its state.
struct BoosterKind {
    std::string_view type;
    int levelShow;
    int gemCost;
    int valueOnPurchase;
    // Points at a static flag of GameSetting; UseBooster sets it, and both UseBooster and
    // BuyBooster refuse while it is set.
    bool* inForce;
    // This and the next are pointers to members, so one constant table serves any popup object,
    // through this->*kind.panel and this->*kind.stock.
    engine::Handle<engine::GameObject> MissionPopup::*panel;
    int MissionPopup::*stock;
};

constexpr std::array<BoosterKind, 3> kBoosters{{
    {keys::noBurnBoost, GameConstant::noBurnBoostLevelShow, GameConstant::noBurnBoostGemCost,
     GameConstant::noBurnBoostValueOnPurchase, &GameSetting::burnBoostActive,
     &MissionPopup::noBurnBoost, &MissionPopup::noBurnBoostValue},
    {keys::profitBoost, GameConstant::profitBoostLevelShow, GameConstant::profitBoostGemCost,
     GameConstant::profitBoostValueOnPurchase, &GameSetting::profitBoostActive,
     &MissionPopup::profitBoost, &MissionPopup::profitBoostValue},
    {keys::fastCookBoost, GameConstant::fastCookBoostLevelShow, GameConstant::fastCookBoostGemCost,
     GameConstant::fastCookBoostValueOnPurchase, &GameSetting::fastCookBoostActive,
     &MissionPopup::fastCooking, &MissionPopup::fastCookingValue},
}};

// Both ends count: in restaurant 1, levels 5, 6 and 7 force the tutorial, while 4 and 8 do not.
constexpr int kFirstBoosterLesson = 5;
constexpr int kLastBoosterLesson = 7;

// An unknown type gives nullptr, which UseBooster and BuyBooster treat as a request to ignore. The
// result points into the constant table, so it stays valid.
const BoosterKind* findBooster(std::string_view type) {
    for (const BoosterKind& kind : kBoosters) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

// Restaurant 1 brings the boosters in one by one; the later restaurants offer all three.
bool isAvailable(const BoosterKind& kind) {
    return GameSetting::currentRestaurant > 1 || GameSetting::currentLevel >= kind.levelShow;
}

// Without a store every stock reads as empty and nothing is written.
int readStock(engine::World& world, std::string_view key) {
    const engine::PreferenceStore* store = world.preferences();
    return store ? store->getInt(key) : 0;
}

void writeStock(engine::World& world, std::string_view key, int stock) {
    if (engine::PreferenceStore* store = world.preferences()) store->setInt(key, stock);
}

// The path starts at the panel and may go several children deep, as the buy button's cost does in
// start(). A child that is not found is skipped.
void setChildActive(const engine::GameObject& panel, std::string_view path, bool active) {
    if (engine::GameObject* child = engine::require(panel, path)) child->setActive(active);
}

void setChildText(const engine::GameObject& panel, std::string_view path, std::string text) {
    if (auto* label = engine::require<engine::Label>(panel, path)) label->text = std::move(text);
}

// Also switches the label on, because start() leaves it untouched when the stock is empty and a
// later purchase has to reveal it.
void showStock(const engine::GameObject& panel, int stock) {
    setChildText(panel, MissionPopup::kStock, "X" + std::to_string(stock));
    setChildActive(panel, MissionPopup::kStock, true);
}

void setText(const engine::Handle<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.get()) l->text = std::move(text);
}

// The badge on every plate the chef can carry in this level.
void showProfitBadges(engine::World& world) {
    engine::GameObject* chef = engine::requireWithTag(world, mainCharacter::kTag);
    // Without a chef or a dishes object there is nothing to mark, and the function ends early.
    engine::GameObject* dishes =
        chef ? engine::require(*chef, mainCharacter::kDishesName) : nullptr;
    if (!dishes) return;
    for (std::size_t i = 0; i < dishes->childCount(); ++i) {
        engine::GameObject& plate = dishes->child(i);
        const UnlockItem* unlock = engine::requireComponent<UnlockItem>(plate);
        // Plates still locked are passed over, so their badges are left as they were.
        if (!unlock || !unlock->Unlocked) continue;
        const TappableDish* dish = engine::requireComponent<TappableDish>(plate);
        if (engine::GameObject* badge = dish ? dish->ProfitBioImage.get() : nullptr) {
            badge->setActive(true);
        }
    }
}

}  // namespace

void MissionPopup::start() {
    // Fills the stock fields first: the panels below and later the use and buy handlers decide by
    // these fields, not by reading the store again.
    for (const BoosterKind& kind : kBoosters) this->*kind.stock = readStock(world(), kind.type);
    setText(coinsGoal, std::to_string(GameSetting::STAR1));
    setText(LevelTitle, "Level " + std::to_string(GameSetting::currentLevel));
    GameSetting::_gameState = GameSetting::GameState::isPause;

    for (const BoosterKind& kind : kBoosters) {
        const engine::GameObject* panel = (this->*kind.panel).get();
        // A booster not yet offered keeps its panel exactly as the scene has it.
        if (!panel || !isAvailable(kind)) continue;
        setChildActive(*panel, kLocker, false);
        setChildActive(*panel, kCaption, true);
        const int stock = this->*kind.stock;
        // Zero or less offers the purchase, matching the test in BuyBooster; one or more offers
        // use, matching UseBooster.
        if (stock <= 0) {
            setChildText(*panel, std::string(kBuyButton) + "/" + kCost,
                         std::to_string(kind.gemCost));
            setChildActive(*panel, kBuyButton, true);
        } else {
            showStock(*panel, stock);
            setChildActive(*panel, kUseButton, true);
        }
    }
    if (engine::GameObject* holder = LevelTypeContainer.get()) {
        GlobalFunctions::ShowLevelTypes(*holder);
    }
    // The booster levels teach their new booster on this popup, before play.
    const bool boosterLesson = GameSetting::currentRestaurant == 1 &&
                               GameSetting::currentLevel >= kFirstBoosterLesson &&
                               GameSetting::currentLevel <= kLastBoosterLesson;
    if (TutorialController* tutorial = TutorialController::instance.get();
        tutorial && boosterLesson)
        tutorial->forceTutorialShow = true;
}

void MissionPopup::UseBooster(std::string_view boosterType) {
    const BoosterKind* kind = findBooster(boosterType);
    // Once per level: a second use would only waste stock.
    if (!kind || !isAvailable(*kind) || *kind->inForce || this->*kind->stock <= 0) return;
    // A reference to the popup's own field, so the new count is what the next call checks.
    int& stock = this->*kind->stock;
    stock -= 1;
    writeStock(world(), kind->type, stock);
    if (const engine::GameObject* panel = (this->*kind->panel).get()) {
        // The buy button stays hidden even when the last one goes: a stock of 1 becomes "X0", and
        // BuyBooster refuses while the booster is in force.
        setChildActive(*panel, kUseButton, false);
        showStock(*panel, stock);
    }
    *kind->inForce = true;
}

void MissionPopup::BuyBooster(std::string_view boosterType) {
    const BoosterKind* kind = findBooster(boosterType);
    // Offered for gems only while it is out of stock and not in force: a second purchase
    // would charge again for nothing.
    if (!kind || !isAvailable(*kind) || *kind->inForce || this->*kind->stock > 0) return;
    // Without a store each stock reads as 0, so start() offers the purchase anyway; this stops it
    // before any gems are checked or taken.
    if (!world().preferences()) {
        engine::log().error("MissionPopup: no store, so no gems to buy " + std::string(kind->type));
        return;
    }
    // Nothing has changed yet at this point, so a refusal leaves stock, store and panel as they
    // were.
    if (!GlobalFunctions::checkEnoughGems(world(), kind->gemCost)) return;
    // What was bought, not added to a stock a damaged save left below 0.
    int& stock = this->*kind->stock;
    stock = kind->valueOnPurchase;
    writeStock(world(), kind->type, stock);
    if (const engine::GameObject* panel = (this->*kind->panel).get()) {
        // Buying only fills the stock; the booster takes effect once UseBooster is called.
        setChildActive(*panel, kUseButton, true);
        showStock(*panel, stock);
        setChildActive(*panel, kBuyButton, false);
    }
    // Charged once, on the single path that also stored the new stock; each earlier return leaves
    // the gems alone.
    GlobalFunctions::SubtractGems(world(), kind->gemCost);
}

void MissionPopup::hideMissionPopup() {
    GameSetting::_gameState = GameSetting::GameState::isPlaying;
    world().time().setTimeScale(1.0f);
    // Done on closing rather than in UseBooster, when the player's choice of boosters is final.
    if (GameSetting::profitBoostActive) showProfitBadges(world());
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

}  // namespace game
