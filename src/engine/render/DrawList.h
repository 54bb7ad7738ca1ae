#pragma once

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Viewport.h"
#include "engine/resources/Resources.h"

namespace engine {

// What a frame shows, as a flat list of commands in painting order, in design-canvas pixels
// (1920x1080, origin top-left, y down). The backend maps the canvas into the window.
// Built by collectDrawList from the live scenes; widgets add their own commands.

// Where an image is placed: a rectangle of `size` centred on `centre`, turned by `rotation`
// degrees clockwise on screen and mirrored when asked.
struct Placement {
    Vec2 centre;
    Vec2 size;
    float rotation = 0.0f;
    bool flipX = false;
    bool flipY = false;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal: Left or Right; Vertical: Bottom or Top; Radial360: the edge the sweep starts
// from (Top = 12 o'clock).
enum class FillOrigin { Left, Right, Bottom, Top };

struct SpriteDraw {
    std::shared_ptr<const SpriteAsset> sprite;
    Placement place;
    Color color;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    FillOrigin fillOrigin = FillOrigin::Top;
    bool fillClockwise = true;
    // Part of the picture shown, in 0..1 of its width and height (top-left origin).
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
};

// A plain rectangle of colour (placeholders, fades, letter-box bars, particles without art).
struct RectDraw {
    Placement place;
    Color color;
    float cornerRadius = 0.0f;  // canvas pixels
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextDraw {
    std::string text;        // UTF-8; '\n' breaks lines
    Placement box;           // text is laid out inside this rectangle
    float fontSize = 36.0f;  // canvas pixels
    Color color;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0.0f;  // canvas pixels; 0 = none
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Middle;
    bool wrap = false;  // break lines at the box width
};

// Clips everything up to the matching ClipPop to an axis-aligned rectangle (nested clips
// intersect).
struct ClipPush {
    Vec2 min;
    Vec2 max;
};
struct ClipPop {};

using DrawCommand = std::variant<SpriteDraw, RectDraw, TextDraw, ClipPush, ClipPop>;

// Commands stay in place after clear(), and the next frame's are written over them: a
// label's text goes into the string its slot already holds, so a frame of the same labels
// allocates nothing.
class DrawList {
public:
    template <class Command>
    void add(Command&& command) {
        next<std::decay_t<Command>>() = std::forward<Command>(command);
    }
    // A command of kind `Command` with its default fields, at the end of the list.
    template <class Command>
    Command& next() {
        if (size_ == commands_.size()) {
            ++size_;
            return std::get<Command>(commands_.emplace_back(std::in_place_type<Command>));
        }
        DrawCommand& slot = commands_[size_++];
        Command* same = std::get_if<Command>(&slot);
        if (!same) return slot.template emplace<Command>();
        if constexpr (std::is_same_v<Command, TextDraw>) {
            std::string storage = std::move(same->text);
            storage.clear();
            *same = TextDraw{};
            same->text = std::move(storage);
        } else {
            *same = Command{};
        }
        return *same;
    }
    void clear() { size_ = 0; }
    std::span<const DrawCommand> commands() const { return {commands_.data(), size_}; }
    std::size_t size() const { return size_; }

    // The world's viewport when the list was collected.
    Viewport viewport;

private:
    std::vector<DrawCommand> commands_;  // the first size_ are this frame's
    std::size_t size_ = 0;
};

}  // namespace engine
