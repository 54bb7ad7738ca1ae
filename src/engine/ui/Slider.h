#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/Pointer.h"

namespace engine {

class GameObject;

// A horizontal slider over its object's rectangle: tapping or dragging sets the value. The
// optional fill object is stretched from the left edge to the value, the handle object sits
// at the value. Both are children laid out in the slider's local space.
class Slider : public Component, public PointerHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Handle<GameObject> fill;
    Handle<GameObject> handle;

    float value() const { return value_; }
    // Clamped; listeners hear of a change unless `notify` is false.
    void setValue(float value, bool notify = true);
    float normalizedValue() const;
    void addListener(std::function<void(float)> onChanged) {
        listeners_.push_back(std::move(onChanged));
    }
    bool interactable = true;

    void onPointerDown(const PointerEvent& event) override;
    bool wantsDrag() const override { return interactable; }
    void onDrag(const PointerEvent& event) override;

protected:
    void start() override { layout(); }

private:
    void setFromPointer(Vec2 world);
    void layout();
    float value_ = 0.0f;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine
