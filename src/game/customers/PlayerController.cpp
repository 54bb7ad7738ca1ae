#include "game/customers/PlayerController.h"

#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/customers/OrderPlace.h"
#include "game/customers/mainCharacter.h"

namespace game {

void PlayerController::start() {
    if (engine::GameObject* chef = world().findWithTag(game::mainCharacter::kTag)) {
        mainCharacter = chef->handle();
    }
    if (!SkeletronAnimation) {
        if (auto* skeleton = gameObject().getComponentInChildren<engine::SkeletonAnimation>(true)) {
            SkeletronAnimation = skeleton->handleAs<engine::SkeletonAnimation>();
        }
    }
    switchMood("walking");
}

void PlayerController::update() {
    engine::GameObject* place = _target.get();
    if (!place || hideOrderBanner) return;
    const engine::Vec2 to = place->transform().position();
    const engine::Vec2 at = transform().position();
    if (engine::distance(at, to) > kArrivalDistance) {
        transform().setPosition(
            engine::moveTowards(at, to, GameConstant::CUSTOMER_SPEED * world().time().deltaTime()));
        return;
    }
    if (!isOrder) arrive(*place);
}

void PlayerController::arrive(engine::GameObject& place) {
    transform().setPosition(place.transform().position());
    if (auto* orderPlace = place.getComponent<OrderPlace>()) orderPlace->customerInPlace = true;
    switchMood("idle");
    isOrder = true;
}

void PlayerController::switchMood(const char* animation) {
    engine::SkeletonAnimation* skeleton = SkeletronAnimation.get();
    if (!skeleton || skeleton->currentAnimationName(0) == animation) return;
    skeleton->setAnimation(0, animation, true);
}

}  // namespace game
