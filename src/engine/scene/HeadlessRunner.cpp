/*
 * Steps the world by a fixed frame time and turns taps into pointer events, each followed by a
 * frame so that the world handles it.
 */
#include "engine/scene/HeadlessRunner.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"

namespace engine {

void HeadlessRunner::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (stopCheck_ && stopCheck_()) throw Stopped();
        world_.step(frameSeconds_);
    }
}

void HeadlessRunner::seconds(double seconds) {
    // A millionth of a frame comes off before rounding up, so division noise adds no extra frame:
    // at 1/60 s, 0.5 s gives 30 frames and 0.51 s gives 31.
    frames(static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-6)));
}

Vec2 canvasCentreOf(const GameObject& object) {
    const Transform& t = object.transform();
    return space::worldToCanvas(t.worldMatrix().apply(t.rectMin() + t.size() * 0.5f));
}

bool HeadlessRunner::tap(std::string_view path) {
    GameObject* object = world_.find(path);
    if (!object) {
        log().error("HeadlessRunner: nothing to tap at \"" + std::string(path) + "\"");
        return false;
    }
    return tap(*object);
}

bool HeadlessRunner::tap(GameObject& object) {
    const Vec2 at = canvasCentreOf(object);
    // Asked before the tap, since the two frames it runs may move or destroy the object.
    GameObject* hit = world_.input().hitTest(world_, space::canvasToWorld(at));
    const bool reached = hit && (hit == &object || hit->isChildOf(object));
    tapAt(at);
    return reached;
}

void HeadlessRunner::tapAt(Vec2 canvasPixels) {
    world_.input().pushPointer(PointerEvent::Phase::Down, canvasPixels);
    frames(1);
    world_.input().pushPointer(PointerEvent::Phase::Up, canvasPixels);
    frames(1);
}

}  // namespace engine
