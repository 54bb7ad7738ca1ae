/*
 * Builds the loading look out of widgets under the parent it is given, and registers that builder
 * as the template "Game/Loading". The bar starts at zero and the tip starts empty; both carry
 * names from GlobalFunctions, so whoever shows the look can find them and fill them in.
 * pickLoadingTip hands back a text and leaves the label alone, so its caller must write the tip
 * itself.
 */
#include "game/templates/LoadingTemplates.h"

#include <array>

#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/Palette.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using palette::kCocoa;
using palette::kCreamDeep;

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace w = widgets;

constexpr Color kShade = Color::hex(0x4A2A1A, 0.55f);
constexpr Color kLeaf = Color::hex(0x66C94A);

// One dish of each restaurant, in the order they open.
constexpr std::array<const char*, 4> kDishes{
    "Graphics/Food/Restaurant1/Burger", "Graphics/Food/Restaurant2/Pasta",
    "Graphics/Food/Restaurant3/ChickenWings", "Graphics/Food/Restaurant4/RoundWaffle"};
// Centre to centre: dishes 150 wide leave gaps of 40, and the row of four spans 720 of the card's
// 1035.
constexpr float kDishSpacing = 190.0f;
constexpr float kBobSeconds = 0.6f;

void makeCocoaText(engine::Label& label) {
    label.setColor(kCocoa);
    label.outlineWidth = 0.0f;
}

// The dishes hop one after another, like pans coming to the boil.
void makeDishes(GameObject& card) {
    GameObject& row = w::makeNode(card, "Dishes", {0, -95});
    for (std::size_t i = 0; i < kDishes.size(); ++i) {
        // 1.5 is the middle of the indices 0 to 3, which centres the row at x = -285, -95, 95 and
        // 285. A longer or shorter dish list needs another middle.
        const float x = (static_cast<float>(i) - 1.5f) * kDishSpacing;
        engine::Image& dish =
            w::makeImage(row, "Dish" + std::to_string(i + 1), kDishes[i], {x, 0}, {150, 150});
        dish.raycastTarget = false;
        GameObject& object = dish.gameObject();
        // The hop is given in the transform's own units, where y grows upwards, while widget
        // offsets are pixels with y growing downwards. Each dish starts 0.15 s after the one
        // before it, so the fourth sets off at 0.45 s.
        object.world()
            .tweens()
            .moveLocal(object, object.transform().localPosition() + Vec2{0, 0.22f}, kBobSeconds)
            .setEase(engine::Ease::InOutSine)
            .setDelay(0.15f * static_cast<float>(i))
            .setPingPong()
            .setRepeat(-1);
    }
}

void makeBar(GameObject& parent) {
    w::makeImage(parent, "BarFrame", "UI/progress_frame", {0, 105}, {700, 75});
    // The slider sits on the node with the shared name, so keep the component and the name on the
    // same object. The track leaves 13.5 pixels of the frame free at either end.
    GameObject& track = w::makeNode(parent, GlobalFunctions::kLoadingSlider, {0, 105}, {673, 46});
    engine::ColorRect& fill = w::makeRect(track, "Fill", kLeaf, {0, 0}, {673, 46}, 23);
    fill.raycastTarget = false;
    auto& slider = track.addComponent<engine::Slider>();
    slider.interactable = false;
    slider.fill = fill.gameObject().handle();
    slider.setValue(0.0f, false);
}

}  // namespace

void buildLoadingLook(GameObject& parent) {
    w::makeBackdrop(parent, "Diner", "Graphics/Restaurants/Restaurant1/Background", {0, 0},
                    {1920, 1080});
    w::makeRect(parent, "Shade", kShade, {0, 0}, engine::space::kCoverSize);

    // Children of the card are placed from its centre, which lies 30 below the parent's. The bar
    // and the tip are not its children, so moving the card means moving them as well.
    GameObject& card = w::makeNode(parent, "Card", {0, 30}, {1035, 736});
    w::makeImage(card, "Panel", "UI/panel_popup", {0, 0}, {1035, 736});
    w::makeImage(card, "Ribbon", "UI/ribbon", {0, -360}, {760, 150});
    w::makeLabel(card, "Title", "Brasova", 80, {0, -378}, {520, 90});
    makeDishes(card);
    makeCocoaText(
        w::makeLabel(card, "Status", "Warming up the kitchen...", 44, {0, 10}, {800, 60}));
    // The bar and the tip straight under the parent, where their readers look.
    makeBar(parent);
    w::makeRect(parent, "TipWell", kCreamDeep, {0, 255}, {860, 150}, 30);
    engine::Label& tip =
        w::makeLabel(parent, GlobalFunctions::kLoadingText, "", 38, {0, 255}, {800, 130});
    makeCocoaText(tip);
    tip.wrap = true;
}

std::string pickLoadingTip(engine::World& world) {
    // The size is passed as the upper bound, so the index stays in the list because range leaves
    // that bound out. The list must hold at least one tip.
    const auto& tips = GameConstant::LoadingDescriptions;
    return std::string(tips[world.random().range(0, static_cast<int>(tips.size()))]);
}

void registerLoadingTemplates(engine::World& world) {
    world.resources().registerTemplate("Game/Loading", buildLoadingLook);
}

}  // namespace game
