#include "game/customers/mainCharacter.h"

#include <cmath>

#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/characters/CharacterRig.h"
#include "game/kitchen/TappableDish.h"

namespace game {
namespace {

// Closer than this the chef counts as standing on the target (a hundredth of a pixel), so
// float round trips through the transforms do not turn a tap on the spot into a walk.
constexpr float kSameSpot = 1e-4f;

void setMirrored(engine::GameObject& object, bool mirrored) {
    engine::Transform& t = object.transform();
    const engine::Vec2 scale = t.localScale();
    t.setLocalScale(engine::Vec2{mirrored ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
}

}  // namespace

void mainCharacter::awake() {
    instance = handleAs<mainCharacter>();
    if (auto* skeleton =
            engine::require<engine::SkeletonAnimation>(gameObject(), characters::kChefName)) {
        skeletonAnimation = skeleton->handleAs<engine::SkeletonAnimation>();
    }
    if (engine::GameObject* dishes = engine::require(gameObject(), kDishesName))
        dishes_ = dishes->handle();
}

void mainCharacter::StopMoving() {
    if (itemClicked != lastItemClicked) TriggeringFunction = nullptr;
    lastItemClicked = itemClicked;
    if (!destination_) return;
    destination_.reset();
    SetCharacterAnimation();
}

void mainCharacter::StartMoving() {
    if (targetGone()) return;
    destination_.reset();
    const engine::Vec2 from = transform().position();
    const engine::Vec2 to = itemClicked->transform().position();
    if (engine::distance(from, to) <= kSameSpot) {
        CompleteMove();
        return;
    }
    walkPosition_ = from;
    destination_ = to;
    faceTowards(to.x - from.x);
    SetCharacterAnimation();
}

void mainCharacter::CompleteMove() {
    if (TriggeringFunction) {
        // A copy: the action may send the chef on again and replace the pending one.
        const triggerFunction action = TriggeringFunction;
        action();
    }
    SetCharacterAnimation();
}

void mainCharacter::SetCharacterAnimation() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (!skeleton) return;
    skeleton->setAnimation(kBodyTrack, isWalking() ? "walking" : "Idle", true);
    const bool left = holdsPlate(Hands[0]);
    const bool right = holdsPlate(Hands[1]);
    if (!left && !right) {
        skeleton->clearTrack(kHandsTrack);
        return;
    }
    skeleton->setAnimation(kHandsTrack,
                           left && right ? "BothHands"
                           : left        ? "OneHand"
                                         : "OneHandRight",
                           true);
}

void mainCharacter::ServeCustomer() {
    for (const engine::Handle<engine::GameObject>& hand : Hands) {
        engine::GameObject* customer = currentCustomer.get();
        if (!customer || !holdsPlate(hand)) continue;
        if (auto* dish = engine::requireComponent<TappableDish>(*hand.get()))
            dish->initiateFeedCustomer(*customer);
    }
}

void mainCharacter::update() {
    if (!destination_) return;
    walkPosition_ =
        engine::moveTowards(walkPosition_, *destination_, kWalkSpeed * world().time().deltaTime());
    transform().setPosition(walkPosition_);
    if (walkPosition_ != *destination_) return;
    destination_.reset();
    // What the action was about is gone (a plate thrown away, a customer who left): the walk
    // ends as a plain one.
    if (targetGone()) TriggeringFunction = nullptr;
    CompleteMove();
}

bool mainCharacter::holdsPlate(const engine::Handle<engine::GameObject>& hand) {
    const engine::GameObject* slot = hand.get();
    return slot && slot->activeSelf();
}

bool mainCharacter::targetGone() const {
    const engine::GameObject* target = itemClicked.get();
    return !target || target->isDestroyed();
}

void mainCharacter::faceTowards(float dx) {
    if (dx == 0.0f) return;  // straight up or down: keep the way it faces
    const bool left = dx < 0.0f;
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) {
        setMirrored(skeleton->gameObject(), left);
    }
    if (engine::GameObject* dishes = dishes_.get()) setMirrored(*dishes, left);
}

}  // namespace game
