/*
 * Turns pointer positions into a value and moves the fill and handle to match. Presses and drags
 * both go through setFromPointer to setValue, which clamps, lays out and only then notifies, so
 * listeners see the new state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void Slider::setValue(float value, bool notify) {
    // std::clamp needs its bounds in order, so a reversed range such as minValue 10 and maxValue 0
    // is sorted first.
    const float clamped =
        std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    const bool changed = clamped != value_;
    value_ = clamped;
    layout();
    if (!changed || !notify) return;
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(value_);
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::onPointerDown(const PointerEvent& event) {
    if (interactable) setFromPointer(event.world);
}

void Slider::onDrag(const PointerEvent& event) {
    if (interactable) setFromPointer(event.world);
}

void Slider::setFromPointer(Vec2 world) {
    const Transform& t = transform();
    const Vec2 local = t.worldMatrix().inverse().apply(world);
    const float left = t.rectMin().x;
    const float width = t.size().x;
    // With left -2 and width 4, a touch at local x 1 gives k = 0.75, which sets 7.5 on a 0 to 10
    // range.
    const float k = width > 0.0f ? std::clamp((local.x - left) / width, 0.0f, 1.0f) : 0.0f;
    setValue(minValue + (maxValue - minValue) * k);
}

void Slider::layout() {
    const Transform& t = transform();
    const float left = t.rectMin().x;
    const float width = t.size().x * normalizedValue();
    if (GameObject* f = fill.get()) {
        Transform& ft = f->transform();
        // The pivot sits on the left edge so that a new width grows the fill rightwards only.
        ft.setPivot({0.0f, 0.5f});
        ft.setLocalPosition({left, ft.localPosition().y});
        ft.setSize({width, ft.size().y});
    }
    if (GameObject* h = handle.get()) {
        Transform& ht = h->transform();
        ht.setLocalPosition({left + width, ht.localPosition().y});
    }
}

}  // namespace engine
