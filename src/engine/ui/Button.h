#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Pointer.h"

namespace engine {

// Calls its listeners when tapped. Needs a Graphic on its object (or a child) to catch the
// tap. While held it shrinks a little and its graphic darkens, like a real key press.
class Button : public Component, public PointerHandler {
public:
    static constexpr float kPressedScale = 0.93f;
    static constexpr float kPressedShade = 0.82f;

    void addListener(std::function<void()> onClick) { listeners_.push_back(std::move(onClick)); }
    void removeAllListeners() { listeners_.clear(); }
    bool interactable = true;
    bool isPressed() const { return pressed_; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

protected:
    void onDisable() override;

private:
    void release();
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
    Vec2 scaleBeforePress_{1, 1};
    Color colorBeforePress_;
};

}  // namespace engine
