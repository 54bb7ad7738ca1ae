#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Placement of an object relative to its parent. `size` and `pivot` describe the object's
// rectangle (for widgets, sprites and hit tests): the rectangle spans size around the local
// origin, with `pivot` (0..1 on each axis, 0.5 = centre) at the origin.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec2 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec2 p) { localPosition_ = p; }
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 s) { localScale_ = s; }
    void setLocalScale(float s) { localScale_ = {s, s}; }
    // Degrees, counter-clockwise.
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }

    Affine2 localMatrix() const {
        return Affine2::trs(localPosition_, localRotation_, localScale_);
    }
    Affine2 worldMatrix() const;

    Vec2 position() const { return worldMatrix().apply({0, 0}); }
    void setPosition(Vec2 world);
    float rotation() const { return worldMatrix().rotationDegrees(); }
    Vec2 lossyScale() const { return worldMatrix().scale(); }

    // The object's rectangle in local coordinates: bottom-left corner and size.
    Vec2 rectMin() const { return {-size_.x * pivot_.x, -size_.y * pivot_.y}; }
    bool containsWorldPoint(Vec2 world) const;

    GameObject& gameObject() const { return *owner_; }

private:
    GameObject* owner_;  // the transform is a member of its object
    Vec2 localPosition_{};
    Vec2 localScale_{1.0f, 1.0f};
    float localRotation_ = 0.0f;
    Vec2 size_{};
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
