/*
 * Sells a locked restaurant and later announces the newly opened one. UnlockRestaurant takes the
 * current restaurant and its price at start, and on buying pays, raises the unlocked restaurant
 * and stores a purchase mark. UnlockRestaurantComplete reads that mark to choose its button, then
 * deletes it, so the mark serves one announcement. Both popups find their picture through
 * showPicture, whose list begins at restaurant 2.
 */
#include "game/meta/UnlockRestaurant.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/meta/PrePlayPopup.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/PopupPresenter.h"

namespace game {
namespace {

constexpr int kFirstUnlockable = 2;  // restaurant 1 is open from the start

// The list has no entry for restaurant 1, so restaurant 3 uses entry 1. A number outside the list
// is logged and the image keeps what it showed.
void showPicture(const std::vector<std::string>& pictures, const engine::Handle<engine::Image>& at,
                 int restaurant) {
    const auto entry = static_cast<std::size_t>(restaurant - kFirstUnlockable);
    engine::Image* image = at.get();
    if (!image) return;
    // The first test is needed beside the size test: for a restaurant below 2 the subtraction is
    // negative and the cast has turned it into a huge index, which must not be used.
    if (restaurant < kFirstUnlockable || entry >= pictures.size()) {
        engine::log().error("Unlock popup: no picture of restaurant " + std::to_string(restaurant));
        return;
    }
    image->setSprite(pictures[entry]);
}

void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace

std::string restaurantFrontSprite(int restaurant) {
    return "Graphics/Restaurants/Restaurant" + std::to_string(restaurant) + "/front";
}

// Built in rising order from restaurant 2, which is the order showPicture expects when it
// subtracts kFirstUnlockable.
std::vector<std::string> unlockableRestaurantFronts() {
    std::vector<std::string> fronts;
    for (int r = kFirstUnlockable; r <= GameConstant::RestaurantsNumber; ++r) {
        fronts.push_back(restaurantFrontSprite(r));
    }
    return fronts;
}

// Guards both the price table lookup in start and the purchase in unlockRestaurants.
bool UnlockRestaurant::hasPrice() const {
    return currentRestaurant >= kFirstUnlockable &&
           currentRestaurant <= GameConstant::RestaurantsNumber;
}

void UnlockRestaurant::start() {
    currentRestaurant = LevelsSet::getCurrentRestaurant(world());
    // On this path coinsValue and gemsValue stay 0. The same check in unlockRestaurants keeps the
    // buy button from opening a restaurant at that zero price.
    if (!hasPrice()) {
        engine::log().error("UnlockRestaurant: restaurant " + std::to_string(currentRestaurant) +
                            " has no price");
        return;
    }
    showRestaurantImage();
    // Each entry holds coins first and gems second; restaurant 2 is entry 0.
    const auto& price = GameConstant::RestaurantUnlockPrice[static_cast<std::size_t>(
        currentRestaurant - kFirstUnlockable)];
    coinsValue = price[0];
    gemsValue = price[1];
    if (engine::Label* coins = coinsCost.get()) coins->text = std::to_string(coinsValue);
    if (engine::Label* gems = gemsCost.get()) gems->text = std::to_string(gemsValue);
}

void UnlockRestaurant::showRestaurantImage() {
    showPicture(RestaurantImages, RestaurantImage, currentRestaurant);
}

// Nothing is opened unless payCoinsAndGems returns true, and a refusal leaves this popup open
// under the shop. The unlock must be stored before showButtons, which reads it back to decide what
// to show.
void UnlockRestaurant::unlockRestaurants() {
    if (!hasPrice()) return;  // already reported at start
    if (!GlobalFunctions::payCoinsAndGems(world(), coinsValue, gemsValue)) return;
    GlobalFunctions::UnlockRestaurant(world(), currentRestaurant);
    // Tells the next UnlockRestaurantComplete that this restaurant was bought rather than won.
    world().preferences()->setInt(keys::unlockRestaurantFromPurchase, 1);
    if (PrePlayPopup* prePlay = PrePlayPopup::instance.get()) prePlay->showButtons();
    GlobalFunctions::playEffect(world(), GlobalFunctions::kCollectGemSound);
    PopupPresenter::close(gameObject());
}

void UnlockRestaurant::closePopup() {
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

// Announces the highest unlocked restaurant and makes it the current one, so the popup that
// OpenRestaurant opens is about it. Deleting newRestaurantUnlockedPopup marks the announcement as
// given.
void UnlockRestaurantComplete::start() {
    engine::PreferenceStore& prefs = *world().preferences();
    RestaurantToOpen = GlobalFunctions::getUnlockedRestaurant(world());
    LevelsSet::SetCurrentRestaurant(world(), "Restaurant" + std::to_string(RestaurantToOpen));
    prefs.deleteKey(keys::newRestaurantUnlockedPopup);
    // The mark has to be read before it is deleted below. Exactly one of the two buttons is shown,
    // depending on it.
    const bool bought = prefs.hasKey(keys::unlockRestaurantFromPurchase);
    setShown(btnOpenRestaurant, !bought);
    setShown(btnAwesome, bought);
    prefs.deleteKey(keys::unlockRestaurantFromPurchase);
    if (RestaurantToOpen >= 1 && RestaurantToOpen <= GameConstant::RestaurantsNumber) {
        if (engine::Label* name = RestaurantName.get()) {
            name->text = std::string(
                GameConstant::RESTAURANT_NAME[static_cast<std::size_t>(RestaurantToOpen - 1)]);
        }
    }
    showRestaurantImage();
}

void UnlockRestaurantComplete::showRestaurantImage() {
    showPicture(RestaurantImages, RestaurantImage, RestaurantToOpen);
}

// The restaurant was already made current in start, so only the level is set before the next popup
// opens.
void UnlockRestaurantComplete::OpenRestaurant() {
    GlobalFunctions::playButtonClick(world());
    // Only a restaurant opened by a win is offered here: nothing of it is played yet.
    LevelsSet::SetCurrentRestaurantLevel(world(), 1);
    GlobalFunctions::openPopup(world(), PopupToShow);
    PopupPresenter::close(gameObject());
}

void UnlockRestaurantComplete::closePopup() {
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

}  // namespace game
