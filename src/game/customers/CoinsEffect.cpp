/*
 * Pays out a pile of coins once each time it is shown. The timer started on enable, a tap or an
 * outside call leads to DestroyCoins, which launches the flight, hides the pile, frees its order
 * place and adds to the level's totals. The inactive object itself marks the pile as collected, so
 * a repeated call returns at once.
 */
#include "game/customers/CoinsEffect.h"

#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/customers/OrderPlace.h"
#include "game/customers/TopBarFlight.h"
#include "game/level/GameTopBar.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"

namespace game {
namespace {

constexpr const char* kCashSound = "Sound/sound_cash";

}  // namespace

RestaurantManager* CoinsEffect::Manage() {
    if (!_manage) {
        if (engine::GameObject* canvas = engine::requireWithTag(world(), names::canvas)) {
            if (auto* manager = engine::requireComponent<RestaurantManager>(*canvas)) {
                _manage = manager->handleAs<RestaurantManager>();
            }
        }
    }
    return _manage.get();
}

void CoinsEffect::onEnable() {
    _newpos = transform().localPosition();
    invoke(kCollect, GetAutomatically ? kAutomaticSeconds : kWaitSeconds,
           [this] { DestroyCoins(); });
}

void CoinsEffect::DestroyCoins() {
    if (!gameObject().activeSelf()) return;  // already collected
    RestaurantManager* manager = Manage();
    engine::GameObject* bar = GameTopbar.get();
    if (manager && bar) flyPaymentToTopBar(manager->gameObject(), transform().position(), *bar);
    gameObject().setActive(false);
    if (manager) {
        // An id outside the list frees no place, but the pile still pays.
        if (id >= 0 && id < RestaurantManager::kOrderPlaces) {
            if (engine::GameObject* place =
                    manager->OrderPlace[static_cast<std::size_t>(id)].get()) {
                if (auto* orderPlace = engine::requireComponent<game::OrderPlace>(*place)) {
                    orderPlace->customerInPlace = false;
                }
            }
        }
    }
    GlobalFunctions::playEffect(world(), kCashSound);
    // After a tap the timed call may still be pending, so it is dropped here.
    cancelInvoke(kCollect);
    AddCoinGameTopbar();
}

void CoinsEffect::AddCoinGameTopbar() {
    // The totals grow even without a top bar. A pile of 25 with a tip of 5 adds 25 to the coins
    // and 5 to the bonus.
    GameSetting::Current_Coins += coinValue;
    GameSetting::Current_Bonus += bonusValue;
    if (GameTopBar* bar = GameTopBar::instance.get()) {
        bar->updateProgressCoin();
        // Integer division rounds down: 25 coins give 12.
        bar->updateCurrentXP(coinValue / 2);
    }
}

}  // namespace game
