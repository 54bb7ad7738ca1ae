/*
 * Builds the pieces that the cards and the banner are drawn from. node creates a placed child
 * object, and picture, panel and text each add one component to such a node and return it for
 * further changes. fullScreenCard and button combine these into a titled popup and a captioned,
 * tappable picture. Positions are centres relative to the parent, with y growing downwards.
 */
#include "platform/ads/SponsorArt.h"

#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"

namespace platform::ads::art {

engine::GameObject& node(engine::GameObject& parent, std::string name, engine::Vec2 centre,
                         engine::Vec2 size) {
    engine::GameObject& child = parent.world().createObject(std::move(name), &parent);
    engine::setPixelRect(child.transform(), centre, size);
    return child;
}

engine::Image& picture(engine::GameObject& parent, std::string name, std::string_view sprite,
                       engine::Vec2 centre, engine::Vec2 size) {
    auto& image = node(parent, std::move(name), centre, size).addComponent<engine::Image>();
    image.setSprite(sprite);
    // The sprite keeps its proportions, so size is a box to fit into and the drawn picture can be
    // narrower or lower than it.
    image.preserveAspect = true;
    return image;
}

engine::ColorRect& panel(engine::GameObject& parent, std::string name, engine::Color color,
                         engine::Vec2 centre, engine::Vec2 size, float cornerRadius) {
    auto& rect = node(parent, std::move(name), centre, size).addComponent<engine::ColorRect>();
    rect.setColor(color);
    rect.cornerRadius = cornerRadius;
    return rect;
}

engine::Label& text(engine::GameObject& parent, std::string name, std::string words, float fontSize,
                    engine::Vec2 centre, engine::Vec2 size) {
    auto& label = node(parent, std::move(name), centre, size).addComponent<engine::Label>();
    label.text = std::move(words);
    label.fontSize = fontSize;
    // Dark text suits the pale panels. Headings and button captions go through here too and are
    // recoloured by their callers afterwards.
    label.setColor(kCocoa);
    label.wrap = true;
    return label;
}

engine::GameObject& fullScreenCard(engine::GameObject& parent, std::string name, std::string title,
                                   engine::Vec2 panelSize, float panelY) {
    constexpr engine::Vec2 kCanvas{engine::space::kCanvasWidth, engine::space::kCanvasHeight};
    // Moves the parent behind its siblings in the order, so that it is drawn over them. Within the
    // card the order of creation matters in the same way: backdrop, then panel, then title.
    parent.setAsLastSibling();
    engine::GameObject& card = node(parent, std::move(name), {0, 0}, kCanvas);
    // Past the canvas too, on screens wider or taller than it.
    panel(card, "Backdrop", kCocoa.withAlpha(0.78f), {0, 0}, engine::space::kCoverSize, 0);
    picture(card, "Panel", "UI/panel_popup", {0, panelY}, panelSize);
    // The panel's picture has its ribbon at (450, 56) of 900 x 640.
    const float ribbonY = panelY - panelSize.y * 0.5f + panelSize.y * 56.0f / 640.0f;
    // For a panel of 1100 x 700 at y 20 the ribbon lies at 20 - 350 + 61.25 = -268.75. The title
    // sits 6 higher, at -274.75, in a box 550 wide.
    engine::Label& heading =
        text(card, "Title", std::move(title), 64, {0, ribbonY - 6}, {panelSize.x * 0.5f, 90});
    heading.setColor(engine::Color::white());
    heading.outlineColor = kCocoa;
    heading.outlineWidth = 4.0f;
    return card;
}

engine::Button& button(engine::GameObject& parent, std::string name, std::string_view sprite,
                       std::string caption, engine::Vec2 centre, engine::Vec2 size,
                       std::function<void()> onClick) {
    // The name goes to the picture's object, which also receives the Button below, so looking the
    // button up by name finds the object that takes the tap.
    engine::Image& face = picture(parent, std::move(name), sprite, centre, size);
    if (!caption.empty()) {
        // The caption scales with the button: at 360 x 120 the font size is 50.4, the text sits
        // 9.6 above the centre and its box is 306 x 102. An empty caption makes no label at all.
        engine::Label& label = text(face.gameObject(), "Label", std::move(caption), size.y * 0.42f,
                                    {0, -size.y * 0.08f}, size * 0.85f);
        label.setColor(engine::Color::white());
        label.outlineColor = kCocoa;
        label.outlineWidth = 3.0f;
    }
    auto& tappable = face.gameObject().addComponent<engine::Button>();
    tappable.addListener(std::move(onClick));
    return tappable;
}

}  // namespace platform::ads::art
