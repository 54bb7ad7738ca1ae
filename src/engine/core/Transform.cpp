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
    localPosition_ = parent ? parent->transform().worldMatrix().inverse().apply(world) : world;
}

bool Transform::containsWorldPoint(Vec2 world) const {
    const Vec2 local = worldMatrix().inverse().apply(world);
    const Vec2 lo = rectMin();
    return local.x >= lo.x && local.y >= lo.y && local.x <= lo.x + size_.x && local.y <= lo.y + size_.y;
}

}  // namespace engine
