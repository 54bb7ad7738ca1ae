/*
 * Decides from stored flags, the current level and random draws which popups open on arrival.
 * openWaitingPopups() runs its checks in a fixed order, and one that passes does not stop the
 * later ones, so a single call can open several. For the offer it collects the purchase flags, the
 * local weekday and a random source and passes them to chooseOffer(), which reads no world state
 * itself.
 */
#include "game/map/MapArrival.h"

#include <ctime>
#include <string_view>

#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/core/SceneNames.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"

namespace game::mapArrival {
namespace {

// The calendar's day: level 5 of the first restaurant.
constexpr int kCalendarLevel = 5;

// Asks for the template first, so a popup the resources lack is skipped.
void openIfInstalled(engine::World& world, const char* path) {
    if (world.resources().hasTemplate(path)) GlobalFunctions::openPopup(world, path);
}

}  // namespace

const char* chooseOffer(const std::function<double()>& draw, bool weekend,
                        const Purchases& purchases) {
    if (draw() < GameConstant::mapMasterChefIapChance) return kMasterChefPack;
    // The draw comes first in the condition, so a number is used up even when the pack is bought
    // or it is a weekday. With chances of 0.1 and 0.2 for the first two tests, this one would win
    // 0.9 * 0.2 = 0.18 of weekend arrivals.
    if (draw() < GameConstant::mapWeekendIapChance && !purchases.weekendPack && weekend) {
        return kWeekendPromo;
    }
    if (draw() < GameConstant::mapIapChance && !purchases.starterPack) return kStarterPack;
    if (draw() < GameConstant::mapKitchenIapChance && !purchases.kitchenPack) return kKitchenPack;
    return nullptr;
}

bool isWeekend(engine::Clock::TimePoint now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_wday counts from Sunday as 0, so 6 is Saturday.
    return local.tm_wday == 0 || local.tm_wday == 6;
}

void openWaitingPopups(engine::World& world, std::string_view sceneName) {
    const engine::PreferenceStore& prefs = *world.preferences();
    if (prefs.getInt(keys::showKitchenUpgrade) == 1) {
        GlobalFunctions::openPopup(world, names::kitchenUpgradesPopup);
    }
    if (prefs.getInt(keys::showInteriorUpgrade) == 1) {
        GlobalFunctions::openPopup(world, names::interiorUpgradePopup);
    }
    if (sceneName == names::mapScene) {
        const int level = LevelsSet::getCurrentLevelRestaurant(world);
        const int restaurant = LevelsSet::getCurrentRestaurant(world);
        if (level == kCalendarLevel && restaurant == 1) openIfInstalled(world, kDailyRewards);
        // Never true together with the calendar's test: at level 5 of restaurant 1 both 5 > 5 and
        // 1 >= 2 fail.
        if (level > kCalendarLevel || restaurant >= 2) {
            const Purchases bought{prefs.hasKey(keys::mapPromoWeekendIap),
                                   prefs.hasKey(keys::mapPromoIap),
                                   prefs.hasKey(keys::kitchenPromoIap)};
            const char* offer =
                chooseOffer([&world] { return static_cast<double>(world.random().value()); },
                            isWeekend(world.clock().now()), bought);
            if (offer) GlobalFunctions::openPopup(world, offer);
        }
    }
    // Here the key's presence is enough, whatever its value, while the upgrade flags above must
    // equal 1.
    if (prefs.hasKey(keys::newRestaurantUnlockedPopup)) {
        GlobalFunctions::openPopup(world, names::unlockRestaurantCompletePopup);
    }
}

}  // namespace game::mapArrival
