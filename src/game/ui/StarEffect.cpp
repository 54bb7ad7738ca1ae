/*
 * Flies a reward to a target using two objects: the container's tween covers the distance while
 * the reward's own local tweens bend the path. Launching copies the template and hands over the
 * target, start sets the tweens going, and the container's arrival triggers the clean-up and the
 * target's pulse.
 */
#include "game/ui/StarEffect.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"

namespace game {

void StarEffect::start() {
    engine::GameObject* container = gameObject().parent();
    engine::GameObject* target = _target.get();
    if (!container || !target) {
        // Nowhere to fly: the reward simply goes.
        world().destroy(container ? *container : gameObject());
        return;
    }
    engine::TweenManager& tweens = world().tweens();
    const auto self = handleAs<StarEffect>();
    tweens.move(*container, target->transform().position(), time).setOnComplete([self] {
        if (StarEffect* star = self.get()) star->scaleTopbar();
    });
    // The swing goes towards the side the target lies on, so the path bulges outwards.
    const float side =
        target->transform().position().x > transform().position().x ? kSwing : -kSwing;
    const engine::Vec2 rest = transform().localPosition();
    // Out for a quarter of the flight, back for the rest: with time 1 that is 0.25 s plus 0.75 s,
    // ending as the container arrives.
    tweens.moveLocal(gameObject(), rest + engine::Vec2{side, 0}, 0.25f * time)
        .setEase(engine::Ease::OutQuart);
    tweens.moveLocal(gameObject(), {0, rest.y}, 0.75f * time)
        .setDelay(0.25f * time)
        .setEase(engine::Ease::InCubic);
}

void StarEffect::scaleTopbar() {
    if (engine::GameObject* container = gameObject().parent()) world().destroy(*container);
    engine::GameObject* target = _target.get();
    if (!target) return;
    engine::TweenManager& tweens = world().tweens();
    tweens.scale(*target, {kPulseScale, kPulseScale}, 0.3f);
    // Growing ends at 0.3 s and shrinking starts at 0.5 s, so the target holds its larger size for
    // 0.2 s.
    tweens.scale(*target, {1, 1}, 0.3f).setDelay(0.5f);
}

void StarEffect::launch(engine::GameObject& parent, std::string_view effect, engine::Vec2 from,
                        engine::GameObject& target) {
    engine::GameObject& copy = parent.world().instantiate(effect, &parent);
    copy.transform().setPosition(from);
    copy.transform().setLocalScale(1.0f);
    if (copy.childCount() == 0) {
        engine::log().error("StarEffect: \"" + std::string(effect) + "\" has nothing to fly");
        return;
    }
    // The target must be set before start runs, because start removes a reward that has none.
    if (auto* star = engine::requireComponent<StarEffect>(copy.child(0))) {
        star->_target = target.handle();
    }
}

}  // namespace game
