#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace platform::ads::art {

// The pieces our sponsor cards, banner and consent form are drawn with: children of `parent`
// placed in design pixels from the parent's origin (x right, y down). Text is cocoa on the
// light card, as printed matter is, rather than the game's outlined labels.

inline constexpr engine::Color kCocoa = engine::Color::hex(0x4A2A1A);
inline constexpr engine::Color kPaper = engine::Color::hex(0xFFFBF2);
inline constexpr engine::Color kCaramel = engine::Color::hex(0xF0A24E);

engine::GameObject& node(engine::GameObject& parent, std::string name, engine::Vec2 centre,
                         engine::Vec2 size);
// The picture keeps its proportions inside `size`.
engine::Image& picture(engine::GameObject& parent, std::string name, std::string_view sprite,
                       engine::Vec2 centre, engine::Vec2 size);
engine::ColorRect& panel(engine::GameObject& parent, std::string name, engine::Color color,
                         engine::Vec2 centre, engine::Vec2 size, float cornerRadius);
engine::Label& text(engine::GameObject& parent, std::string name, std::string words, float fontSize,
                    engine::Vec2 centre, engine::Vec2 size);
// A full-screen card: a dimmed backdrop that catches every tap, so nothing under it is
// pressed, and the popup panel centred at (0, panelY) with `title` on its ribbon. `parent`,
// the network's persistent root, moves over the other persistent roots with it.
engine::GameObject& fullScreenCard(engine::GameObject& parent, std::string name, std::string title,
                                   engine::Vec2 panelSize, float panelY);
// A picture that calls `onClick` when tapped, with an optional caption on it.
engine::Button& button(engine::GameObject& parent, std::string name, std::string_view sprite,
                       std::string caption, engine::Vec2 centre, engine::Vec2 size,
                       std::function<void()> onClick);

}  // namespace platform::ads::art
