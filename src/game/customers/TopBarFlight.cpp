#include "game/customers/TopBarFlight.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "game/ui/StarEffect.h"

namespace game {
namespace {

void fly(engine::GameObject& level, engine::Vec2 from, engine::GameObject& topBar,
         const char* effect, const char* targetPath, const char* burstPath) {
    engine::GameObject& copy = level.world().instantiate(effect, &level);
    copy.transform().setPosition(from);
    copy.transform().setLocalScale(1.0f);
    if (copy.childCount() > 0) {
        if (auto* star = copy.child(0).getComponent<StarEffect>()) {
            if (engine::GameObject* target = topBar.find(targetPath))
                star->_target = target->handle();
        }
    }
    engine::GameObject* burst = topBar.find(burstPath);
    if (!burst) return;
    burst->setActive(true);
    if (auto* particles = burst->getComponent<engine::ParticleSystem>()) particles->play();
}

}  // namespace

void flyPaymentToTopBar(engine::GameObject& level, engine::Vec2 from, engine::GameObject& topBar) {
    fly(level, from, topBar, "Game/CoinEffect", "CoinsContainer/CoinsImg",
        "CoinsContainer/coinTopEffect");
    fly(level, from, topBar, "Game/XpEffect", "XPContainer/XpImg", "XPContainer/XpTopEffect");
}

}  // namespace game
