/*
 * Brackets the children's drawing with a clip rectangle: draw pushes it and drawAfterChildren pops
 * it, so the two must run as a pair.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/DrawList.h"

namespace engine {

void RectMask::draw(DrawList& out, const DrawContext&) const {
    const Placement p = placementOf(transform());
    out.add(ClipPush{p.centre - p.size * 0.5f, p.centre + p.size * 0.5f});
}

void RectMask::drawAfterChildren(DrawList& out, const DrawContext&) const {
    out.add(ClipPop{});
}

}  // namespace engine
