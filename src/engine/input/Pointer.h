#pragma once

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Down;
    Vec2 canvas;  // design-canvas pixels, origin top-left
    Vec2 world;   // world units
    int pointer = 0;
    Vec2 dragDelta;  // world units moved since the previous drag event
};

// Implemented by components that react to the pointer. A tap goes to the nearest handler
// at or above the top-most raycast target under the pointer.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    // Down and up on the same handler without a drag in between.
    virtual void onPointerClick(const PointerEvent&) {}
    // Drags go to the nearest handler that wants them (scroll views).
    virtual bool wantsDrag() const { return false; }
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
};

// Implemented by components whose object's rectangle catches the pointer (images, labels
// that block, tap areas). Objects without one are transparent to taps.
class RaycastTarget {
public:
    virtual ~RaycastTarget() = default;
    virtual bool catchesPointer() const = 0;
};

}  // namespace engine
