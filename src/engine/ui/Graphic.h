#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tintable.h"
#include "engine/input/Pointer.h"
#include "engine/render/Renderable.h"

namespace engine {

// Base of the widgets that show something in the object's rectangle: a colour that fades
// and colour tweens reach, and whether the rectangle catches taps.
class Graphic : public Component, public Tintable, public RaycastTarget, public Renderable {
public:
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    bool raycastTarget = true;
    bool catchesPointer() const override { return raycastTarget; }
    // Widgets are drawn, never updated: the frame's passes skip the thousands of them, so
    // the per-frame hooks are closed to subclasses (they would never run).
    bool runsEachFrame() const final { return false; }

protected:
    void start() final {}
    void fixedUpdate() final {}
    void update() final {}
    void lateUpdate() final {}

    Color tinted(const DrawContext& context) const {
        return color_.withAlpha(color_.a * context.alpha);
    }

private:
    Color color_ = Color::white();
};

}  // namespace engine
