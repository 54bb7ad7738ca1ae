#include "game/bot/TapCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "game/ui/PopupPresenter.h"

namespace game {

bool shownOnScreen(const engine::GameObject* object) {
    return object && object->activeInHierarchy() && !object->isDestroyed();
}

bool tapReaches(engine::World& world, engine::GameObject& target) {
    // A popup coming in or going moves under the finger between press and release.
    if (!PopupPresenter::settledAround(target)) return false;
    const engine::Vec2 at = engine::space::canvasToWorld(engine::canvasCentreOf(target));
    const engine::GameObject* hit = world.input().hitTest(world, at);
    return hit && (hit == &target || hit->isChildOf(target));
}

}  // namespace game
