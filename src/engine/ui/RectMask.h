#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderable.h"

namespace engine {

// Clips the drawing of the object's children to its rectangle, and taps outside it do not
// reach them (scroll view viewports).
class RectMask : public Component, public Renderable {
public:
    void draw(DrawList& out, const DrawContext& context) const override;
    void drawAfterChildren(DrawList& out, const DrawContext& context) const override;
};

}  // namespace engine
