/*
 * Assembles the UI pieces that scene builders use, from single nodes up to framed panels.
 * Pictures, rectangles and labels start from makeNode, which creates the child and sets its
 * rectangle; buttons, backdrops and panels then nest those pieces inside one another. Positions
 * inside a piece are relative to its own parent, so a whole widget moves as one. The world owns
 * what is made here, and callers get references.
 */
#include "game/ui/WidgetFactory.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TapArea.h"
#include "game/ui/Palette.h"

namespace game::widgets {

namespace {

using palette::kCocoa;
constexpr engine::Vec2 kButtonSize{360, 120};
// The caption sits on the lit face, above the button's lip.
constexpr float kButtonCaptionLift = 10.0f;
}  // namespace

engine::GameObject& makeNode(engine::GameObject& parent, std::string name, engine::Vec2 centre,
                             engine::Vec2 size) {
    engine::GameObject& node = parent.world().createObject(std::move(name), &parent);
    engine::setPixelRect(node.transform(), centre, size);
    return node;
}

engine::Image& makeImage(engine::GameObject& parent, std::string name, std::string_view sprite,
                         engine::Vec2 centre, engine::Vec2 size) {
    engine::GameObject& node = makeNode(parent, std::move(name), centre, size);
    auto& image = node.addComponent<engine::Image>();
    image.setSprite(sprite);
    // A zero size asks for the picture's own size, which can only be taken once the sprite is set.
    if (size == engine::Vec2{}) image.setNativeSize();
    return image;
}

namespace {

bool has(Beyond beyond, Beyond edge) {
    // The enum's values are bits: SidesAndBelow is 5 = 1 + 4, so it matches Sides and Below, while
    // 5 & 2 is 0 and Above is left out.
    return (static_cast<int>(beyond) & static_cast<int>(edge)) != 0;
}

// A strip of `image`'s picture (uv `from`..`to`), mirrored about the image's edge it joins.
void addMirroredStrip(engine::Image& image, const char* name, engine::Vec2 centre,
                      engine::Vec2 size, engine::Vec2 from, engine::Vec2 to, engine::Vec2 mirror) {
    // Parented to the image, the strip is placed from the image's centre and follows it when it
    // moves.
    engine::GameObject& strip = makeNode(image.gameObject(), name, centre, size);
    strip.transform().setLocalScale(mirror);
    auto& raw = strip.addComponent<engine::RawImage>();
    raw.setTexture(image.spritePath());
    raw.uvMin = from;
    raw.uvMax = to;
    // Out of the safe area: nothing there is for tapping.
    raw.raycastTarget = false;
}

}  // namespace

engine::Image& makeBackdrop(engine::GameObject& parent, std::string name, std::string_view sprite,
                            engine::Vec2 centre, engine::Vec2 size, Beyond beyond) {
    engine::Image& image = makeImage(parent, std::move(name), sprite, centre, size);
    // The surplus of the cover over the canvas is split between two opposite sides, hence the
    // half: a cover 400 wider than the canvas would need 200 on each side.
    const engine::Vec2 reach =
        (engine::space::kCoverSize -
         engine::Vec2{engine::space::kCanvasWidth, engine::space::kCanvasHeight}) *
        0.5f;
    const engine::Vec2 half = size * 0.5f;
    // The fraction of the picture a strip shows, chosen so that the strip keeps the picture's
    // scale: a reach of 200 beside an image 2000 wide takes 0.1 of it. The size must therefore be
    // given and not zero, and a reach larger than the image would ask for uv outside 0 to 1.
    const engine::Vec2 share{reach.x / size.x, reach.y / size.y};
    if (has(beyond, Beyond::Sides)) {
        const engine::Vec2 strip{reach.x, size.y};
        // The strip's centre lies half a strip beyond the edge. It takes the picture's leftmost
        // share and flips it, so the same column of the picture meets on both sides of the join.
        addMirroredStrip(image, "Left", {-half.x - reach.x * 0.5f, 0}, strip, {0, 0}, {share.x, 1},
                         {-1, 1});
        addMirroredStrip(image, "Right", {half.x + reach.x * 0.5f, 0}, strip, {1 - share.x, 0},
                         {1, 1}, {-1, 1});
    }
    const engine::Vec2 band{size.x, reach.y};
    if (has(beyond, Beyond::Above)) {
        // With y running down, the top edge is at minus half the height, and v = 0 is the
        // picture's top row.
        addMirroredStrip(image, "Above", {0, -half.y - reach.y * 0.5f}, band, {0, 0}, {1, share.y},
                         {1, -1});
    }
    if (has(beyond, Beyond::Below)) {
        addMirroredStrip(image, "Below", {0, half.y + reach.y * 0.5f}, band, {0, 1 - share.y},
                         {1, 1}, {1, -1});
    }
    return image;
}

engine::ColorRect& makeRect(engine::GameObject& parent, std::string name, engine::Color color,
                            engine::Vec2 centre, engine::Vec2 size, float cornerRadius) {
    auto& rect = makeNode(parent, std::move(name), centre, size).addComponent<engine::ColorRect>();
    rect.setColor(color);
    rect.cornerRadius = cornerRadius;
    return rect;
}

engine::Label& makeLabel(engine::GameObject& parent, std::string name, std::string text,
                         float fontSize, engine::Vec2 centre, engine::Vec2 size) {
    auto& label = makeNode(parent, std::move(name), centre, size).addComponent<engine::Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.outlineColor = kCocoa;
    // The outline grows with the text but never falls below 2: size 60 gets 5, and anything under
    // 24 gets 2.
    label.outlineWidth = std::max(2.0f, fontSize / 12.0f);
    return label;
}

engine::Button& makeButton(engine::GameObject& parent, std::string name, std::string_view sprite,
                           std::string caption, engine::Vec2 centre,
                           std::function<void()> onClick) {
    engine::Image& face = makeImage(parent, std::move(name), sprite, centre, kButtonSize);
    // A negative y moves the caption up. Its box is 320 by 90, leaving a margin inside the 360 by
    // 120 face.
    makeLabel(face.gameObject(), "Label", std::move(caption), 52, {0, -kButtonCaptionLift},
              {kButtonSize.x - 40, kButtonSize.y - 30});
    auto& button = face.gameObject().addComponent<engine::Button>();
    // An empty function is not registered, so a button may be made first and given its listener
    // later.
    if (onClick) button.addListener(std::move(onClick));
    return button;
}

void padTapArea(engine::GameObject& control) {
    const engine::Transform& rect = control.transform();
    const engine::Vec2 scale = rect.localScale();
    const float smallest = engine::space::pixels(kSmallestTapPixels);
    // The pad will be a child and shrink with the control, so the needed size is divided by the
    // scale: at scale 0.5 it doubles. The absolute value allows for mirrored controls; a scale of
    // zero has no usable answer.
    const engine::Vec2 needed{smallest / std::abs(scale.x), smallest / std::abs(scale.y)};
    // A control large enough on both sides gets no extra object.
    if (rect.size().x >= needed.x && rect.size().y >= needed.y) return;
    engine::GameObject& pad = control.world().createObject("TapPad", &control);
    // Just the short side grows: at scale 1, with 96 needed, a 200 by 40 control gets a 200 by 96
    // pad.
    pad.transform().setSize({std::max(rect.size().x, needed.x), std::max(rect.size().y, needed.y)});
    // Centred on the control's rectangle, wherever its pivot is.
    pad.transform().setLocalPosition(rect.rectMin() + rect.size() * 0.5f);
    pad.addComponent<engine::TapArea>();
    pad.setAsFirstSibling();
}

SignedButton makeSignedMapButton(engine::GameObject& parent, std::string name,
                                 std::string_view sprite, engine::Vec2 centre,
                                 std::string signName) {
    engine::GameObject& button =
        makeImage(parent, std::move(name), sprite, centre, {140, 140}).gameObject();
    engine::Image& sign =
        makeImage(button, std::move(signName), "UI/warning_sign", {48, -46}, {60, 60});
    // The sign overlaps the button, so it must let taps through to it.
    sign.raycastTarget = false;
    sign.gameObject().setActive(false);
    return {button, sign.gameObject()};
}

TitledPanel makeTitledPanel(engine::GameObject& parent, std::string name, engine::Vec2 size,
                            std::string title) {
    engine::GameObject& panel =
        makeImage(parent, std::move(name), "UI/panel_popup", {0, 0}, size).gameObject();
    // The ribbon's centre lies 10 below the panel's top edge: for a height of 800 that is y =
    // -390, so the ribbon spans -465 to -315.
    engine::GameObject& ribbon =
        makeImage(panel, "Ribbon", "UI/ribbon", {0, -size.y / 2 + 10}, {760, 150}).gameObject();
    return {panel, makeLabel(ribbon, "Title", std::move(title), 64, {0, -12}, {520, 80})};
}

TitledPanel makeLargeTitledPanel(engine::GameObject& parent, std::string name, engine::Vec2 centre,
                                 engine::Vec2 size, std::string title) {
    constexpr float kRadius = 56.0f;
    engine::GameObject& panel =
        makeRect(parent, std::move(name), palette::kCocoa, centre, size, kRadius).gameObject();
    // Being 12 smaller, the face leaves a 6 wide cocoa border all round, and its smaller radius
    // keeps the border about even at the corners.
    makeRect(panel, "Face", palette::kCaramel, {0, 0}, {size.x - 12, size.y - 12}, kRadius - 5);
    // The well is 140 shorter and moved 40 down, which leaves 110 above it and 30 below. The
    // ribbon hangs 75 into the panel, so it stays clear of the well.
    makeRect(panel, "Well", palette::kCream, {0, 40}, {size.x - 80, size.y - 140}, 34);
    engine::GameObject& ribbon =
        makeImage(panel, "Ribbon", "UI/ribbon", {0, -size.y / 2}, {760, 150}).gameObject();
    return {panel, makeLabel(ribbon, "Title", std::move(title), 60, {0, -12}, {560, 80})};
}

}  // namespace game::widgets
