#include "engine/ui/Label.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawCollector.h"

namespace engine {

void Label::draw(DrawList& out, const DrawContext& context) const {
    if (text.empty()) return;
    TextDraw& d = out.next<TextDraw>();
    d.text.assign(text);
    d.box = placementOf(transform());
    // Text scales with its object, as the rest of the drawing does.
    const float scale = transform().lossyScale().y;
    d.fontSize = fontSize * scale * world().textScale();
    d.color = tinted(context);
    d.outlineColor = outlineColor.withAlpha(outlineColor.a * context.alpha * color().a);
    d.outlineWidth = outlineWidth * scale;
    d.hAlign = hAlign;
    d.vAlign = vAlign;
    d.wrap = wrap;
}

}  // namespace engine
