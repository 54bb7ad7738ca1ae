#include "game/customers/CoinsEffect.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "game/core/GameSetting.h"
#include "game/customers/OrderPlace.h"
#include "game/level/GameTopBar.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/StarEffect.h"

namespace game {
namespace {

constexpr const char* kCashSound = "Sound/sound_cash";

}  // namespace

RestaurantManager* CoinsEffect::Manage() {
    if (!_manage) {
        if (engine::GameObject* canvas = world().findWithTag("Canvas")) {
            if (auto* manager = canvas->getComponent<RestaurantManager>()) {
                _manage = manager->handleAs<RestaurantManager>();
            }
        }
    }
    return _manage.get();
}

void CoinsEffect::onEnable() {
    _newpos = transform().localPosition();
    invoke(kCollect, GetAutomatically ? kAutomaticSeconds : kWaitSeconds, [this] { DestroyCoins(); });
}

void CoinsEffect::flyToTopBar(const char* effect, const char* targetPath, const char* burstPath) {
    RestaurantManager* manager = Manage();
    engine::GameObject* bar = GameTopbar.get();
    if (!manager || !bar) return;
    // The controller's last child: it flies in front of the whole level.
    engine::GameObject& copy = world().instantiate(effect, &manager->gameObject());
    copy.transform().setPosition(transform().position());
    copy.transform().setLocalScale(1.0f);
    if (copy.childCount() > 0) {
        if (auto* star = copy.child(0).getComponent<StarEffect>()) {
            if (engine::GameObject* target = bar->find(targetPath)) star->_target = target->handle();
        }
    }
    GameTopBar* running = GameTopBar::instance.get();
    engine::GameObject* burst = running ? running->gameObject().find(burstPath) : nullptr;
    if (!burst) return;
    burst->setActive(true);
    if (auto* particles = burst->getComponent<engine::ParticleSystem>()) particles->play();
}

void CoinsEffect::DestroyCoins() {
    if (!gameObject().activeSelf()) return;  // already collected
    flyToTopBar("Game/CoinEffect", "CoinsContainer/CoinsImg", "CoinsContainer/coinTopEffect");
    flyToTopBar("Game/XpEffect", "XPContainer/XpImg", "XPContainer/XpTopEffect");
    gameObject().setActive(false);
    if (RestaurantManager* manager = Manage()) {
        if (id >= 0 && id < RestaurantManager::kOrderPlaces) {
            if (engine::GameObject* place = manager->OrderPlace[static_cast<std::size_t>(id)].get()) {
                if (auto* orderPlace = place->getComponent<game::OrderPlace>()) {
                    orderPlace->customerInPlace = false;
                }
            }
        }
    }
    GlobalFunctions::playEffect(world(), kCashSound);
    cancelInvoke(kCollect);
    AddCoinGameTopbar();
}

void CoinsEffect::AddCoinGameTopbar() {
    GameSetting::Current_Coins += coinValue;
    GameSetting::Current_Bonus += bonusValue;
    if (GameTopBar* bar = GameTopBar::instance.get()) {
        bar->updateProgressCoin();
        bar->updateCurrentXP(coinValue / 2);
    }
}

}  // namespace game
