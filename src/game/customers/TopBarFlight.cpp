#include "game/customers/TopBarFlight.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/ui/StarEffect.h"

namespace game {
namespace {

// One flight: the copy of `effect` flies to the `icon` of the top bar's `counter`, where
// `burst` sparkles.
struct Landing {
    const char* effect;
    const char* counter;
    const char* icon;
    const char* burst;
};

void fly(engine::GameObject& level, engine::Vec2 from, engine::GameObject& topBar,
         const Landing& landing) {
    engine::GameObject& copy = level.world().instantiate(landing.effect, &level);
    copy.transform().setPosition(from);
    copy.transform().setLocalScale(1.0f);
    engine::GameObject* counter = engine::require(topBar, landing.counter);
    if (!counter) return;
    // A missing template leaves an empty copy, and has said so.
    if (copy.childCount() > 0) {
        if (auto* star = engine::requireComponent<StarEffect>(copy.child(0))) {
            if (engine::GameObject* target = engine::require(*counter, landing.icon))
                star->_target = target->handle();
        }
    }
    engine::GameObject* burst = engine::require(*counter, landing.burst);
    if (!burst) return;
    burst->setActive(true);
    if (auto* particles = engine::requireComponent<engine::ParticleSystem>(*burst))
        particles->play();
}

}  // namespace

void flyPaymentToTopBar(engine::GameObject& level, engine::Vec2 from, engine::GameObject& topBar) {
    fly(level, from, topBar,
        {"Game/CoinEffect", topBarTargets::coins, topBarTargets::coinsIcon,
         topBarTargets::coinsBurst});
    fly(level, from, topBar,
        {"Game/XpEffect", topBarTargets::xp, topBarTargets::xpIcon, topBarTargets::xpBurst});
}

}  // namespace game
