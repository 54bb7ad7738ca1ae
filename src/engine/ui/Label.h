#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Text laid out in the object's rectangle. Labels do not catch taps unless asked to.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    float fontSize = 40.0f;  // design-canvas pixels
    Color outlineColor = Color::hex(0x4A2B1A);
    float outlineWidth = 0.0f;  // design-canvas pixels
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Middle;
    bool wrap = false;

    void draw(DrawList& out, const DrawContext& context) const override;
};

}  // namespace engine
