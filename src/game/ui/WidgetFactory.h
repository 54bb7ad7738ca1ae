#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

// Short-hands for scene builders: each makes a child of `parent` placed in design pixels
// relative to the parent's origin (x right, y down).
namespace widgets {

engine::GameObject& makeNode(engine::GameObject& parent, std::string name, engine::Vec2 centre,
                             engine::Vec2 size = {});

// An image sized to `size`, or to the sprite's own size when `size` is zero.
engine::Image& makeImage(engine::GameObject& parent, std::string name, std::string_view sprite,
                         engine::Vec2 centre, engine::Vec2 size = {});

// Which edges of a backdrop reach the canvas's edge and go on beyond it on wider or taller
// screens.
enum class Beyond {
    Sides = 1,
    Above = 2,
    Below = 4,
    SidesAndBelow = 5,
    AboveAndBelow = 6,
    All = 7
};

// An image that carries on past the canvas's edges as far as engine::space::kCoverSize asks:
// each named edge goes on as its own strip of the picture mirrored, so the bands of a room's
// wall and floor run on without a seam.
engine::Image& makeBackdrop(engine::GameObject& parent, std::string name, std::string_view sprite,
                            engine::Vec2 centre, engine::Vec2 size, Beyond beyond = Beyond::All);

engine::ColorRect& makeRect(engine::GameObject& parent, std::string name, engine::Color color,
                            engine::Vec2 centre, engine::Vec2 size, float cornerRadius = 0.0f);

// White text with the cocoa outline, the game's usual label.
engine::Label& makeLabel(engine::GameObject& parent, std::string name, std::string text,
                         float fontSize, engine::Vec2 centre, engine::Vec2 size);

// A pill button with its caption placed on the lit face of the sprite.
engine::Button& makeButton(engine::GameObject& parent, std::string name, std::string_view sprite,
                           std::string caption, engine::Vec2 centre, std::function<void()> onClick);

// The smallest control a fingertip hits reliably, in design pixels.
inline constexpr float kSmallestTapPixels = 96.0f;
// A control drawn smaller than that on either side gets an invisible tap area of that size
// around its centre. It lies under the control's own children and under siblings drawn
// later, so close neighbours keep their middles. Its parents are taken as unscaled.
void padTapArea(engine::GameObject& control);

// A round map button with a warning sign at its top right, hidden until its owner shows it.
struct SignedButton {
    engine::GameObject& button;
    engine::GameObject& sign;
};
SignedButton makeSignedMapButton(engine::GameObject& parent, std::string name,
                                 std::string_view sprite, engine::Vec2 centre,
                                 std::string signName);

// The popup frame with its ribbon title on the top edge.
struct TitledPanel {
    engine::GameObject& panel;
    engine::Label& title;
};
TitledPanel makeTitledPanel(engine::GameObject& parent, std::string name, engine::Vec2 size,
                            std::string title);
// The same for screens larger than the popup frame picture is drawn for (stretched, its
// title band would show beside the ribbon): a flat frame drawn to the size, with a cream well.
TitledPanel makeLargeTitledPanel(engine::GameObject& parent, std::string name, engine::Vec2 centre,
                                 engine::Vec2 size, std::string title);

// A button listener calling `call` on `component` while it exists.
template <class T>
std::function<void()> calls(T& component, void (T::*call)()) {
    return [handle = component.template handleAs<T>(), call] {
        if (T* self = handle.get()) (self->*call)();
    };
}

}  // namespace widgets
}  // namespace game
