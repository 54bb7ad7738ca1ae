#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Affine2 Transform::worldMatrix() const {
    Affine2 m = localMatrix();
    for (const GameObject* p = owner_->parent(); p; p = p->parent()) {
        m = p->transform().localMatrix() * m;
    }
    return m;
}

void Transform::setPosition(Vec2 world) {
    const GameObject* parent = owner_->parent();
    if (!parent) {
        localPosition_ = world;
        return;
    }
    const Affine2 parentWorld = parent->transform().worldMatrix();
    // A parent scaled to nothing maps every local point to one: nothing to solve for.
    if (parentWorld.invertible()) localPosition_ = parentWorld.inverse().apply(world);
}

bool Transform::containsWorldPoint(Vec2 world) const {
    const Affine2 m = worldMatrix();
    if (!m.invertible()) return false;  // scaled to nothing: it covers no area
    const Vec2 local = m.inverse().apply(world);
    const Vec2 lo = rectMin();
    return local.x >= lo.x && local.y >= lo.y && local.x <= lo.x + size_.x &&
           local.y <= lo.y + size_.y;
}

}  // namespace engine
