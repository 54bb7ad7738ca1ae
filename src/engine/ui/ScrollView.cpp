#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Vec2 ScrollView::travel() const {
    const GameObject* c = content.get();
    if (!c) return {};
    const Vec2 room = c->transform().size() - transform().size();
    return {std::max(0.0f, room.x), std::max(0.0f, room.y)};
}

Vec2 ScrollView::contentMin() const {
    const Transform& ct = content.get()->transform();
    return ct.localPosition() + ct.rectMin();
}

Vec2 ScrollView::normalizedPosition() const {
    if (!content) return {};
    const Vec2 span = travel();
    const Vec2 offset = transform().rectMin() - contentMin();
    return {span.x > 0 ? std::clamp(offset.x / span.x, 0.0f, 1.0f) : 0.0f,
            span.y > 0 ? std::clamp(offset.y / span.y, 0.0f, 1.0f) : 0.0f};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    GameObject* c = content.get();
    if (!c) return;
    const Vec2 span = travel();
    const Vec2 wantedMin =
        transform().rectMin() - Vec2{span.x * std::clamp(position.x, 0.0f, 1.0f),
                                     span.y * std::clamp(position.y, 0.0f, 1.0f)};
    Vec2 shift = wantedMin - contentMin();
    // An axis the view does not scroll stays where the scene put the content.
    if (!horizontal) shift.x = 0;
    if (!vertical) shift.y = 0;
    Transform& ct = c->transform();
    ct.setLocalPosition(ct.localPosition() + shift);
}

void ScrollView::moveContent(Vec2 delta) {
    GameObject* c = content.get();
    if (!c) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Transform& ct = c->transform();
    ct.setLocalPosition(ct.localPosition() + delta);
    // Keep the content covering the viewport: clamp through the normalised position.
    setNormalizedPosition(normalizedPosition());
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    velocity_ = {};
    onDrag(event);
}

void ScrollView::onDrag(const PointerEvent& event) {
    const Affine2 toLocal = transform().worldMatrix().inverse();
    const Vec2 delta = toLocal.apply(event.world) - toLocal.apply(event.world - event.dragDelta);
    moveContent(delta);
    draggedThisFrame_ += delta;
}

void ScrollView::onEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::update() {
    const float dt = world().time().unscaledDeltaTime();
    if (dragging_) {
        // The speed of the last frames, smoothed: several moves in one frame count together,
        // and a finger that rests before lifting leaves no fling.
        if (dt > 0.0f) velocity_ = Vec2::lerpUnclamped(velocity_, draggedThisFrame_ / dt, 0.5f);
        draggedThisFrame_ = {};
        return;
    }
    if (!inertia || (velocity_.x == 0 && velocity_.y == 0)) return;
    const Vec2 before = normalizedPosition();
    moveContent(velocity_ * dt);
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    // Stop at an edge or when too slow to see.
    if (velocity_.length() < 0.05f || normalizedPosition() == before) velocity_ = {};
}

}  // namespace engine
