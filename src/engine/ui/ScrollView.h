#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/Pointer.h"

namespace engine {

class GameObject;

// Drags its content object within its own rectangle (the viewport, which should carry a
// RectMask to clip), with inertia after release. Content is a direct child, unrotated and
// unscaled. Normalised position 0 shows the content's left/bottom edge, 1 its right/top.
class ScrollView : public Component, public PointerHandler {
public:
    Handle<GameObject> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // Share of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    Vec2 velocity() const { return velocity_; }

    bool wantsDrag() const override { return true; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

protected:
    // Measures the drag speed while dragging, glides after: on unscaled time, so lists
    // scroll in paused menus too.
    void update() override;

private:
    // How far the content can travel on each axis, and where its rectangle starts.
    Vec2 travel() const;
    Vec2 contentMin() const;
    void moveContent(Vec2 delta);

    Vec2 velocity_{};
    Vec2 draggedThisFrame_{};
    bool dragging_ = false;
};

}  // namespace engine
