/*
 * Holds pushed key and pointer events until World::step calls dispatch, ahead of the frame's Start
 * and Update hooks. A Down is hit-tested, and the handlers found at or above the hit object are
 * kept in a Press for that pointer id, so later Move and Up events reach them wherever the pointer
 * has gone. Presses hold handlers weakly: one destroyed midway gets no further calls.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

// One enabled target that catches is enough. Activity is not checked here, because the walk in
// hitTest already skips inactive subtrees.
bool catches(const GameObject& object, Vec2 worldPoint) {
    bool caught = false;
    object.forEachComponent<const RaycastTarget>(
        [&](const RaycastTarget& target, const Component& component) {
            caught |= component.enabled() && target.catchesPointer();
        });
    if (!caught || !object.transform().containsWorldPoint(worldPoint)) return false;
    // Masks above cut taps off where they cut the drawing; a group may let taps through.
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (const auto* group = o->getComponent<CanvasGroup>();
            group && group->enabled() && !group->blocksRaycasts) {
            return false;
        }
        // The object's own rectangle is known to contain the point, so only masks on ancestors can
        // still reject it.
        if (o == &object) continue;
        if (const auto* mask = o->getComponent<RectMask>();
            mask && mask->enabled() && !o->transform().containsWorldPoint(worldPoint)) {
            return false;
        }
    }
    return true;
}

// The nearest enabled handler at or above `object` that passes `accepts`.
template <class Accept>
Component* handlerAbove(GameObject* object, Accept&& accepts) {
    for (GameObject* o = object; o; o = o->parent()) {
        Component* found = nullptr;
        o->forEachComponent<PointerHandler>([&](PointerHandler& handler, Component& component) {
            // A disabled handler is passed over and the search climbs on; among several on one
            // object, the first accepted wins.
            if (!found && component.isActiveAndEnabled() && accepts(handler)) found = &component;
        });
        if (found) return found;
    }
    return nullptr;
}

// Null for a press that found no handler as well as for a destroyed one. The lock ends on return,
// so the raw pointer relies on the tree keeping the component, which it does because destroys wait
// for the end of the frame.
PointerHandler* asHandler(const std::weak_ptr<Component>& weak) {
    auto locked = weak.lock();
    return locked ? dynamic_cast<PointerHandler*>(locked.get()) : nullptr;
}

}  // namespace

void Input::pushPointer(PointerEvent::Phase phase, Vec2 canvas, int pointer) {
    PointerEvent e;
    e.phase = phase;
    e.canvas = canvas;
    e.world = space::canvasToWorld(canvas);
    e.pointer = pointer;
    queue_.push_back({false, Key::Escape, e});
}

void Input::pushKey(Key key) {
    queue_.push_back({true, key, {}});
}

bool Input::keyDown(Key key) const {
    return std::find(keysThisFrame_.begin(), keysThisFrame_.end(), key) != keysThisFrame_.end();
}

GameObject* Input::hitTest(const World& world, Vec2 worldPoint) const {
    GameObject* hit = nullptr;
    world.walkTopMostFirst([&](GameObject& o) {
        if (catches(o, worldPoint)) hit = &o;
        return hit == nullptr;
    });
    return hit;
}

Input::Press* Input::findPress(int pointer) {
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [&](const Press& p) { return p.pointer == pointer; });
    return it == presses_.end() ? nullptr : &*it;
}

void Input::dispatch(World& world) {
    keysThisFrame_.clear();
    // Handlers may queue more input (a test tapping from a callback): it waits a frame.
    std::vector<Queued> events = std::move(queue_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    queue_.clear();
    for (Queued& q : events) {
        if (q.isKey) {
            if (observer_) observer_->keyDelivered(q.key);
            keysThisFrame_.push_back(q.key);
        } else {
            if (observer_) observer_->pointerDelivered(q.pointer);
            deliver(world, q.pointer);
        }
    }
}

void Input::deliver(World& world, PointerEvent event) {
    auto anyHandler = [](const PointerHandler&) { return true; };
    switch (event.phase) {
        case PointerEvent::Phase::Down: {
            GameObject* hit = hitTest(world, event.world);
            Component* handler = handlerAbove(hit, anyHandler);
            std::erase_if(presses_, [&](const Press& p) { return p.pointer == event.pointer; });
            Press press{event.pointer, {}, {}, event.canvas, event.world};
            if (handler) press.handler = handler->weak_from_this();
            // Remember what was under the pointer for a later drag, even with no tap handler.
            if (Component* dragger =
                    handlerAbove(hit, [](const PointerHandler& h) { return h.wantsDrag(); })) {
                press.dragger = dragger->weak_from_this();
            }
            presses_.push_back(press);
            // The press is stored first, so pointerHeld() is already true inside the callback.
            if (auto* h = asHandler(presses_.back().handler)) h->onPointerDown(event);
            break;
        }
        case PointerEvent::Phase::Move: {
            Press* press = findPress(event.pointer);
            if (!press) break;
            const Vec2 moved = event.canvas - press->startCanvas;
            // Distance is measured from the Down position, not the last event. From (100,100), a
            // move to (106,108) is 10 pixels and does nothing; one to (109,112) is 15 and begins
            // the drag. Without a live dragger the press never becomes a drag, so it can still end
            // as a click.
            if (!press->dragging && moved.length() >= kDragThresholdPixels &&
                asHandler(press->dragger)) {
                press->dragging = true;
                // lastWorld still holds the Down position here, so the first delta includes the
                // distance covered below the threshold.
                event.dragDelta = event.world - press->lastWorld;
                press->lastWorld = event.world;
                asHandler(press->dragger)->onBeginDrag(event);
            } else if (press->dragging) {
                event.dragDelta = event.world - press->lastWorld;
                press->lastWorld = event.world;
                if (auto* d = asHandler(press->dragger)) d->onDrag(event);
            }
            break;
        }
        case PointerEvent::Phase::Up: {
            Press* press = findPress(event.pointer);
            if (!press) break;
            // Copied because the erase below invalidates `press`. Erasing before the callbacks
            // means pointerHeld() no longer counts this pointer inside them.
            const Press done = *press;
            std::erase_if(presses_, [&](const Press& p) { return p.pointer == event.pointer; });
            PointerHandler* pressed = asHandler(done.handler);
            if (pressed) pressed->onPointerUp(event);
            if (done.dragging) {
                if (auto* d = asHandler(done.dragger)) d->onEndDrag(event);
                break;
            }
            Component* under = handlerAbove(hitTest(world, event.world), anyHandler);
            // Handlers are compared, not hit objects: pressing one child of a button and releasing
            // over another still clicks the button.
            if (pressed && under && under == done.handler.lock().get())
                pressed->onPointerClick(event);
            break;
        }
    }
}

}  // namespace engine
