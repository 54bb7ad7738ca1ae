/*
 * Shrinks and darkens the button while it is held, puts both back on release, and runs the
 * listeners on a click. The press saves the scale and colour that release() restores, and pressed_
 * keeps the two paired.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::onPointerDown(const PointerEvent&) {
    // A second press while held is ignored: it would save the already shrunken scale as the one to
    // restore.
    if (!interactable || pressed_) return;
    pressed_ = true;
    scaleBeforePress_ = transform().localScale();
    transform().setLocalScale(scaleBeforePress_ * kPressedScale);
    if (auto* g = gameObject().getComponent<Graphic>()) {
        colorBeforePress_ = g->color();
        const Color c = colorBeforePress_;
        g->setColor({c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a});
    }
}

void Button::onPointerUp(const PointerEvent&) {
    release();
}

void Button::release() {
    if (!pressed_) return;
    pressed_ = false;
    transform().setLocalScale(scaleBeforePress_);
    if (auto* g = gameObject().getComponent<Graphic>()) g->setColor(colorBeforePress_);
}

void Button::onPointerClick(const PointerEvent&) {
    if (!interactable) return;
    // A copy: a listener may add or remove listeners, or destroy the button.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener();
}

void Button::onDisable() {
    release();
}

}  // namespace engine
