/*
 * Answers whether a tap would really get to an object by asking the world's own hit test rather
 * than comparing rectangles. tapReaches passes the target's centre to tapReachesAt, and
 * tutorialTap uses the same test on whatever the current tutorial step points at.
 */
#include "game/bot/TapCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "game/kitchen/CookingTimer.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialStep.h"
#include "game/ui/PopupPresenter.h"

namespace game {

bool shownOnScreen(const engine::GameObject* object) {
    return object && object->activeInHierarchy() && !object->isDestroyed();
}

bool tapReaches(engine::World& world, engine::GameObject& target) {
    return tapReachesAt(world, target, engine::canvasCentreOf(target));
}

bool tapReachesAt(engine::World& world, engine::GameObject& target, engine::Vec2 canvasPixels) {
    // A popup coming in or going moves under the finger between press and release.
    if (!PopupPresenter::settledAround(target)) return false;
    const engine::Vec2 at = engine::space::canvasToWorld(canvasPixels);
    const engine::GameObject* hit = world.input().hitTest(world, at);
    // A child may lie over its parent and take the hit, so a hit on any descendant counts; a hit
    // on nothing gives null and fails.
    return hit && (hit == &target || hit->isChildOf(target));
}

engine::GameObject* tutorialTap(engine::World& world) {
    const TutorialController* controller = TutorialController::instance.get();
    engine::GameObject* overlay = controller ? controller->currentOverlay() : nullptr;
    const auto* step = overlay ? overlay->getComponent<TutorialStep>() : nullptr;
    engine::GameObject* target = step ? step->tapTarget() : nullptr;
    // A step without a target ends here too.
    if (!target || !tapReaches(world, *target)) return nullptr;
    // Food is collected once it is cooked, as the step says.
    const CookingTimer* clock = CookingTimer::of(*target);
    // Only Collect steps wait for the clock; a target without one passes.
    if (step->advance == TutorialStep::Advance::Collect && clock && !clock->isDone) return nullptr;
    return target;
}

}  // namespace game
