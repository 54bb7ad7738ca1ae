/*
 * Flattens the live scenes into painting-order commands by a depth-first walk, and converts a
 * transform into a canvas rectangle for placing them. The persistent scene comes last and so
 * paints over the active one, the reverse of the order taps are tested in.
 */
#include "engine/render/DrawCollector.h"

#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/render/Renderable.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

void collect(const GameObject& object, DrawList& out, DrawContext context) {
    if (!object.activeInHierarchy()) return;
    if (const auto* group = object.getComponent<CanvasGroup>(); group && group->enabled()) {
        // The context is passed by value, so the fade reaches this subtree but not siblings;
        // nested groups of 0.5 and 0.5 give 0.25.
        context.alpha *= group->alpha;
        if (context.alpha <= 0.0f) return;
    }
    object.forEachComponent<const Renderable>([&](const Renderable& r, const Component& c) {
        if (c.enabled()) r.draw(out, context);
    });
    for (std::size_t i = 0; i < object.childCount(); ++i) collect(object.child(i), out, context);
    // A second pass, for commands that must follow the children's, as a ClipPop must follow what
    // its ClipPush cuts.
    object.forEachComponent<const Renderable>([&](const Renderable& r, const Component& c) {
        if (c.enabled()) r.drawAfterChildren(out, context);
    });
}

}  // namespace

void collectDrawList(const World& world, DrawList& out) {
    out.viewport = world.viewport();
    for (const Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) collect(scene->root(i), out, {});
    }
}

Placement placementOf(const Transform& transform) {
    const Affine2 m = transform.worldMatrix();
    const Vec2 centre = m.apply(transform.rectMin() + transform.size() * 0.5f);
    const Vec2 scale = m.scale();
    const float determinant = m.a * m.d - m.b * m.c;
    Placement p;
    p.centre = space::worldToCanvas(centre);
    p.size = {transform.size().x * scale.x * space::kPixelsPerUnit,
              transform.size().y * scale.y * space::kPixelsPerUnit};
    // A mirrored matrix is a mirror along local x followed by a plain rotation.
    p.flipX = determinant < 0.0f;
    // Negating the x axis removes the mirror before the angle is read. A vertical mirror (a=1,
    // d=-1) becomes (-1, -1), a half turn, so flipX plus rotation covers it and flipY stays false.
    const float rotation =
        p.flipX ? Affine2{-m.a, -m.b, m.c, m.d, 0, 0}.rotationDegrees() : m.rotationDegrees();
    // World rotation is counter-clockwise with y up; the canvas has y down.
    p.rotation = -rotation;
    return p;
}

}  // namespace engine
