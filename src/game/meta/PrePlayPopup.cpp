/*
 * Summarises the current restaurant and leads on to its level, its kitchen or its interior. start
 * reads the restaurant and level from LevelsSet, checks the restaurant's range, and then the fill
 * methods turn stored counts into texts and targets between empty and full. update moves rings and
 * sliders towards those targets frame by frame, driven by the two tables of member pointers. The
 * instance handle lets the unlock popup refresh the buttons after a purchase.
 */
#include "game/meta/PrePlayPopup.h"

#include <array>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/core/SceneNames.h"
#include "game/level/LevelStart.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "game/scenes/LoadScreenScene.h"
#include "game/ui/PopupPresenter.h"
#include "platform/SceneLoader.h"

namespace game {
namespace {

// Ties one ring's image, percentage text, target and speed together through member pointers, so
// fillRings and update can treat the rings in a loop instead of repeating the code for each.
struct Ring {
    engine::Handle<engine::Image> PrePlayPopup::*image;
    engine::Handle<engine::Label> PrePlayPopup::*text;
    float PrePlayPopup::*target;
    float rate;
};

// The order is kitchen, levels, interior. fillRings pairs its counts and maxima with these entries
// by index, so a change of order here must be made there too.
constexpr std::array<Ring, 3> kRings{{
    {&PrePlayPopup::KitchenUpgradesLoaderTimer, &PrePlayPopup::KitchenUpgradesLoaderPercentage,
     &PrePlayPopup::kitchenUpgradePercentage, PrePlayPopup::kKitchenFillRate},
    {&PrePlayPopup::RestaurantLoaderTimer, &PrePlayPopup::RestaurantLoaderPercentage,
     &PrePlayPopup::RestaurantLevelsPercentage, PrePlayPopup::kLevelsFillRate},
    {&PrePlayPopup::interiorUpgradesLoaderTimer, &PrePlayPopup::interiorUpgradesLoaderPercentage,
     &PrePlayPopup::interiorUpgradePercentage, PrePlayPopup::kInteriorFillRate},
}};

// One interior item and the bonus slider its level fills.
struct BonusSlider {
    // Part of the store key: fillSliders joins it with the restaurant number to find the item's
    // level.
    const char* item;
    int PrePlayPopup::*level;
    float PrePlayPopup::*target;
    engine::Handle<engine::Slider> PrePlayPopup::*slider;
};

// Decides which item feeds which bonus bar. fillSliders writes level and target through an entry,
// and update then moves the slider of the same entry, so a new bar needs only its members and a
// row here.
constexpr std::array<BonusSlider, 4> kBonusSliders{{
    {keys::aquarium, &PrePlayPopup::AquariumLvl, &PrePlayPopup::DishPricePercentage,
     &PrePlayPopup::BoostDishPriceSlider},
    {keys::tables, &PrePlayPopup::TablesLvl, &PrePlayPopup::CookingTimePercentage,
     &PrePlayPopup::BoostCookingTimeSlider},
    {keys::tv, &PrePlayPopup::TVLvl, &PrePlayPopup::TipsIncreasePercentage,
     &PrePlayPopup::TipsIncreaseSlider},
    {keys::plants, &PrePlayPopup::PlantsLvl, &PrePlayPopup::ClientsWaitingPercentage,
     &PrePlayPopup::ClientsWaitingTimeSlider},
}};

// Both numbers are converted before dividing, since an integer division would give 0 for anything
// below the maximum: 5 of 20 becomes 0.25.
float share(int count, int maximum) {
    return static_cast<float>(count) / static_cast<float>(maximum);
}

// A handle with no label behind it is skipped, so a popup without that label still gets the rest
// of its values.
void setText(const engine::Handle<engine::Label>& label, std::string text) {
    if (engine::Label* shown = label.get()) shown->text = std::move(text);
}

void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace

// Multiplying by 100 comes before the division to keep the fraction: 2 of 3 is 200 / 3 = 66, while
// 2 / 3 first would give 0. A count above the maximum is not capped and gives more than 100%.
std::string PrePlayPopup::percentText(int count, int maximum) {
    if (count <= 0 || maximum <= 0) return "0%";
    return std::to_string(count * 100 / maximum) + "%";
}

// The restaurant must be loaded and checked before the fill methods run, because they use
// CurrentRestaurant - 1 as a table index. On a bad number the targets keep their initial 0, so
// update has nothing to run up.
void PrePlayPopup::start() {
    instance = handleAs<PrePlayPopup>();
    reloadCurrentRestaurantLvls();
    if (CurrentRestaurant < 1 || CurrentRestaurant > GameConstant::RestaurantsNumber) {
        engine::log().error("PrePlayPopup: no restaurant " + std::to_string(CurrentRestaurant));
        return;
    }
    if (auto* title = engine::require<engine::Label>(gameObject(), kTitle)) {
        title->text = std::string(GameConstant::RESTAURANT_NAME[CurrentRestaurant - 1]);
    }
    fillRings();
    fillSliders();
    fillLevelStatistics();
    fillTotals();
    showButtons();
    showHands();
}

void PrePlayPopup::reloadCurrentRestaurantLvls() {
    CurrentRestaurant = LevelsSet::getCurrentRestaurant(world());
    CurrentRestaurantLevel = LevelsSet::getCurrentLevelRestaurant(world());
}

// The text shows the final percentage at once, while the ring only gets its target here and is
// moved by update.
void PrePlayPopup::fillRings() {
    const engine::PreferenceStore& prefs = *world().preferences();
    const std::size_t index = static_cast<std::size_t>(CurrentRestaurant - 1);
    // These stored values serve as the counts reached so far, although two of the keys speak of a
    // maximum; the limits come from GameConstant below. Both arrays follow the order of kRings.
    const std::array<int, 3> counts{prefs.getInt(keys::maxKitchenUpgrades(CurrentRestaurant)),
                                    LevelsSet::getNbrCompletedLevelsPerRestaurant(world()),
                                    prefs.getInt(keys::maxInteriorUpgrades(CurrentRestaurant))};
    const std::array<int, 3> maxima{GameConstant::RESTAURANT_MAX_KITCHEN_UPGRADES[index],
                                    GameConstant::RESTAURANT_MAX_LEVELS[index],
                                    GameConstant::RESTAURANT_MAX_INTERIOR_UPGRADES[index]};
    for (std::size_t i = 0; i < kRings.size(); ++i) {
        this->*kRings[i].target = share(counts[i], maxima[i]);
        setText(this->*kRings[i].text, percentText(counts[i], maxima[i]));
    }
}

// Each level is measured against the one maximum shared by all interior items, so a bar is full
// when its item is at that level. The sliders themselves move in update.
void PrePlayPopup::fillSliders() {
    const engine::PreferenceStore& prefs = *world().preferences();
    for (const BonusSlider& bonus : kBonusSliders) {
        this->*bonus.level = prefs.getInt(keys::interior(bonus.item, CurrentRestaurant));
        this->*bonus.target =
            share(this->*bonus.level, GameConstant::maxInteriorUpgradeLevelPerItem);
    }
}

// Fills one row for completed levels and one for each star count, all measured against the
// restaurant's number of levels: 5 of 20 fills a quarter of the bar. Unlike the rings, these bars
// are set at once.
void PrePlayPopup::fillLevelStatistics() {
    const int maximum =
        GameConstant::RESTAURANT_MAX_LEVELS[static_cast<std::size_t>(CurrentRestaurant - 1)];
    const std::array<std::pair<engine::Handle<engine::GameObject>, int>, 4> rows{{
        {nbrCompletedLevels, LevelsSet::getNbrCompletedLevelsPerRestaurant(world())},
        {nbr3StarsLevels, LevelsSet::getStarsNbrLevels(world(), 3)},
        {nbr2StarsLevels, LevelsSet::getStarsNbrLevels(world(), 2)},
        {nbr1StarsLevels, LevelsSet::getStarsNbrLevels(world(), 1)},
    }};
    for (const auto& [row, count] : rows) {
        const engine::GameObject* shown = row.get();
        // A missing row is passed over and the remaining rows are still filled.
        if (!shown) continue;
        if (auto* number = engine::require<engine::Label>(*shown, kLevelNumber)) {
            number->text = std::to_string(count);
        }
        if (auto* bar = engine::require<engine::Image>(*shown, kFill)) {
            bar->setFillAmount(share(count, maximum));
        }
    }
}

void PrePlayPopup::fillTotals() {
    const engine::PreferenceStore& prefs = *world().preferences();
    // Builds the key for the current restaurant from the suffix and shortens the stored number for
    // display, so a total of 12999 reads 12K.
    const auto total = [&](const char* suffix) {
        return GlobalFunctions::FormatAmount(
            prefs.getInt(keys::restaurant(CurrentRestaurant, suffix)));
    };
    setText(totalCoins, total(keys::totalCoins));
    setText(totalGems, total(keys::totalGems));
    setText(totalCustomerServed, total(keys::totalCustomers));
    setText(totalDishServed, total(keys::totalDishes));
}

// Reads the unlocked restaurant afresh on each call, which is why UnlockRestaurant can call it
// right after a purchase to make the buttons appear. With 2 stored, restaurants 1 and 2 show them
// and restaurant 3 does not.
void PrePlayPopup::showButtons() {
    const bool unlocked = GlobalFunctions::getUnlockedRestaurant(world()) >= CurrentRestaurant;
    for (const auto& button : {PlayBtn, upgradeKitchenBtn, upgradeInteriorBtn,
                               upgradeKitchenBtnShine, upgradeInteriorBtnShine}) {
        setShown(button, unlocked);
    }
}

void PrePlayPopup::showHands() {
    const engine::PreferenceStore& prefs = *world().preferences();
    // Only the presence of the key counts, not its value: the hand shows until something has
    // stored the key.
    setShown(Hand, !prefs.hasKey(keys::handActivatedPreplay));
    // The interior is worth a hint only once a few levels have paid for it.
    constexpr int kInteriorHintLevel = 4;
    setShown(HandInterior, !prefs.hasKey(keys::handInteriorActivatedPreplay) &&
                               CurrentRestaurantLevel >= kInteriorHintLevel);
}

// Each frame adds elapsed time times rate while the value is below its target. A ring with target
// 0.4 and rate 0.5 takes about 0.8 seconds from empty. The last step may go slightly past the
// target, after which the comparison stops it.
void PrePlayPopup::update() {
    const float dt = world().time().deltaTime();
    for (const Ring& ring : kRings) {
        engine::Image* image = (this->*ring.image).get();
        if (image && image->fillAmount() < this->*ring.target) {
            image->setFillAmount(image->fillAmount() + dt * ring.rate);
        }
    }
    for (const BonusSlider& bonus : kBonusSliders) {
        engine::Slider* slider = (this->*bonus.slider).get();
        if (slider && slider->value() < this->*bonus.target) {
            slider->setValue(slider->value() + dt * kSliderFillRate, false);
        }
    }
}

// startLevel reports by its result whether the level was started. When it was not, the loader's
// instance tells a load already under way from a level that could not be found.
void PrePlayPopup::PlayGame() {
    GlobalFunctions::playButtonClick(world());
    if (startLevel(world(), CurrentRestaurant, CurrentRestaurantLevel,
                   SceneChange::BehindLoadScreen)) {
        return;
    }
    // A second tap while the loading screen is up is no fault; a level not there is.
    if (!platform::SceneLoader::instance) {
        engine::log().error("PrePlayPopup: no level " + std::to_string(CurrentRestaurantLevel) +
                            " in restaurant " + std::to_string(CurrentRestaurant));
    }
}

void PrePlayPopup::loadInteriorUpgradeScene() {
    GlobalFunctions::playButtonClick(world());
    platform::SceneLoader::load(world(), names::interiorScene, kLoadScreenScene);
}

// The current restaurant stays as it is in LevelsSet, so a pre-play popup opened afterwards reads
// the same one in its start.
void PrePlayPopup::openKitchenUpgrades() {
    GlobalFunctions::playButtonClick(world());
    GlobalFunctions::openPopup(world(), names::kitchenUpgradesPopup);
    PopupPresenter::close(gameObject());
}

void PrePlayPopup::ClosePreplay() {
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

}  // namespace game
