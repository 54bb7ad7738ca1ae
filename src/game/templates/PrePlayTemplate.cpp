/*
 * Builds the pre-play popup and registers it under names::prePlayPopup. A PrePlayPopup component
 * goes on the root first; each section builder then lays out its widgets on the panel "BG" and
 * stores their handles in the component's fields, while the buttons call the component's methods.
 * Most sections loop over a constant table that pairs a position or caption with a pointer to the
 * field to fill. Gauges and numbers start at zero, ready for the component to set. popup_parts
 * holds the pieces offered to other popups.
 */
#include "game/templates/PrePlayTemplate.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/core/SceneNames.h"
#include "game/meta/PrePlayPopup.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using palette::hudSprite;
using palette::kCocoa;
using palette::kCreamDeep;

using engine::GameObject;
using engine::Vec2;
namespace w = widgets;

// The panel is stretched from the shared popup art; its title band and content well scale
// with it (band centre 56 of 640 from the top, well 140 to 590).
constexpr Vec2 kPanelSize{1560, 920};
// Widget offsets run from the panel's centre with y growing downwards, so the top edge is -460.
// The band centre is 80.5 below it, which gives -379.5.
constexpr float kTitleY = -kPanelSize.y / 2 + kPanelSize.y * 56.0f / 640.0f;
constexpr Vec2 kRingSize{150, 150};
constexpr Vec2 kBarSize{280, 40};
constexpr Vec2 kSliderSize{300, 36};
constexpr float kButtonsY = 330.0f;

using ImageField = engine::Handle<engine::Image> PrePlayPopup::*;
using LabelField = engine::Handle<engine::Label> PrePlayPopup::*;
using ObjectField = engine::Handle<GameObject> PrePlayPopup::*;
using SliderField = engine::Handle<engine::Slider> PrePlayPopup::*;

// A ring gauge and its percentage text, each with the PrePlayPopup field that receives its handle.
// A new ring needs its own pair of fields, or it would overwrite the handles of another.
struct RingLayout {
    const char* name;
    const char* caption;
    float x;
    ImageField ring;
    LabelField percentage;
};

constexpr std::array<RingLayout, 3> kRings{{
    {"KitchenRing", "Kitchen", -560, &PrePlayPopup::KitchenUpgradesLoaderTimer,
     &PrePlayPopup::KitchenUpgradesLoaderPercentage},
    {"LevelsRing", "Levels", -360, &PrePlayPopup::RestaurantLoaderTimer,
     &PrePlayPopup::RestaurantLoaderPercentage},
    {"InteriorRing", "Interior", -160, &PrePlayPopup::interiorUpgradesLoaderTimer,
     &PrePlayPopup::interiorUpgradesLoaderPercentage},
}};

// A bonus slider. The icon is a short name that goes through hudSprite, unlike the full paths in
// kTotals.
struct SliderLayout {
    const char* name;
    const char* caption;
    const char* icon;
    SliderField slider;
};

constexpr std::array<SliderLayout, 4> kSliders{{
    {"BoostDishPriceSlider", "Dish price", "coin", &PrePlayPopup::BoostDishPriceSlider},
    {"BoostCookingTimeSlider", "Cooking time", "timer_icon", &PrePlayPopup::BoostCookingTimeSlider},
    {"TipsIncreaseSlider", "Tips", "coinsIcon", &PrePlayPopup::TipsIncreaseSlider},
    {"ClientsWaitingTimeSlider", "Patience", "customers_icon",
     &PrePlayPopup::ClientsWaitingTimeSlider},
}};

struct StatisticsLayout {
    const char* name;
    int stars;  // 0: the completed levels
    ObjectField row;
};

constexpr std::array<StatisticsLayout, 4> kStatistics{{
    {"nbrCompletedLevels", 0, &PrePlayPopup::nbrCompletedLevels},
    {"nbr3StarsLevels", 3, &PrePlayPopup::nbr3StarsLevels},
    {"nbr2StarsLevels", 2, &PrePlayPopup::nbr2StarsLevels},
    {"nbr1StarsLevels", 1, &PrePlayPopup::nbr1StarsLevels},
}};

// A total with its icon and place. The icons are full sprite paths, because the last one lies
// outside the folder of the other three. The centres form two columns and two rows: wells 320 wide
// leave 20 between columns, and wells 64 high leave 11 between rows.
struct TotalLayout {
    const char* name;
    const char* icon;
    Vec2 centre;
    LabelField label;
};

constexpr std::array<TotalLayout, 4> kTotals{{
    {"totalCoins", "Graphics/INGAME Top GUI/coin", {200, 90}, &PrePlayPopup::totalCoins},
    {"totalGems", "Graphics/INGAME Top GUI/gem", {540, 90}, &PrePlayPopup::totalGems},
    {"totalCustomerServed",
     "Graphics/INGAME Top GUI/customers_icon",
     {200, 165},
     &PrePlayPopup::totalCustomerServed},
    {"totalDishServed", "Images/done_order", {540, 165}, &PrePlayPopup::totalDishServed},
}};

void buildRings(GameObject& bg, PrePlayPopup& popup) {
    for (const RingLayout& layout : kRings) {
        // The ring's top edge is at -245, just inside the content well, which starts 140/640 of
        // the way down the panel, at about -259.
        GameObject& node = w::makeNode(bg, layout.name, {layout.x, -170}, kRingSize);
        w::makeImage(node, "Track", "UI/ring_track", {0, 0}, kRingSize).raycastTarget = false;
        engine::Image& ring = w::makeImage(node, "Ring", "UI/ring_fill", {0, 0}, kRingSize);
        ring.raycastTarget = false;
        // The filled part starts at the top of the ring and grows round it with the fill amount,
        // from 0 for none to 1 for the full circle. The track underneath shows through where the
        // ring is not filled.
        ring.fillMethod = engine::FillMethod::Radial360;
        ring.fillOrigin = engine::FillOrigin::Top;
        ring.setFillAmount(0.0f);
        // Member access binds tighter than .*, so this reads as popup.*(layout.ring): the table
        // row picks which field of the popup is written.
        popup.*layout.ring = ring.handleAs<engine::Image>();
        popup.*layout.percentage =
            w::makeLabel(node, "Percentage", "0%", 34, {0, 0}, {96, 50}).handleAs<engine::Label>();
        popup_parts::makeText(node, "Caption", layout.caption, 32, {0, 98}, {200, 44});
    }
}

void buildSliders(GameObject& bg, PrePlayPopup& popup) {
    for (std::size_t i = 0; i < kSliders.size(); ++i) {
        const SliderLayout& layout = kSliders[i];
        // The rows stand at 5, 65, 125 and 185. The step equals the row height, so they touch
        // without overlapping.
        const float y = 5.0f + 60.0f * static_cast<float>(i);
        GameObject& row = w::makeNode(bg, layout.name, {-360, y}, {680, 60});
        w::makeImage(row, "Icon", hudSprite(layout.icon), {-300, 0}, {54, 54}).raycastTarget =
            false;
        engine::Label& caption =
            popup_parts::makeText(row, "Caption", layout.caption, 32, {-140, 0}, {240, 44});
        // Left alignment lines the captions up at x = -260 in their rows, 13 past the icon,
        // whatever the length of the text.
        caption.hAlign = engine::HAlign::Left;
        // The slider component lives on this track and not on the named row, so finding the row by
        // name is not enough to reach it; the popup uses the handle stored below.
        GameObject& track = w::makeNode(row, "Track", {170, 0}, kSliderSize);
        track.addComponent<engine::Image>().setSprite("UI/slider_track");
        engine::Image& fill = w::makeImage(track, "Fill", "UI/slider_fill", {0, 0}, kSliderSize);
        fill.raycastTarget = false;
        auto& slider = track.addComponent<engine::Slider>();
        slider.interactable = false;  // it shows a bonus, it sets nothing
        slider.fill = fill.gameObject().handle();
        slider.setValue(0.0f, false);
        popup.*layout.slider = slider.handleAs<engine::Slider>();
    }
}

void buildStarsCaption(GameObject& row, int stars) {
    for (int i = 0; i < stars; ++i) {
        // Stars 46 wide at steps of 46 sit edge to edge: three stand at -310, -264 and -218 and
        // end at -195, well before the bar begins at -90.
        w::makeImage(row, "Star" + std::to_string(i + 1), hudSprite("star_full"),
                     {-310.0f + 46.0f * static_cast<float>(i), 0}, {46, 46})
            .raycastTarget = false;
    }
}

// Lays four rows over a cream well. Rows and well are siblings under the panel and share the
// centre x = 370, so they have to be moved together.
void buildStatistics(GameObject& bg, PrePlayPopup& popup) {
    w::makeRect(bg, "StatisticsWell", kCreamDeep, {370, -100}, {700, 300}, 26);
    for (std::size_t i = 0; i < kStatistics.size(); ++i) {
        const StatisticsLayout& layout = kStatistics[i];
        // The rows stand at -205, -135, -65 and 5. With their height of 60 they cover -235 to 35,
        // inside the well's -250 to 50.
        const float y = -205.0f + 70.0f * static_cast<float>(i);
        GameObject& row = w::makeNode(bg, layout.name, {370, y}, {660, 60});
        // Zero stars marks the row of completed levels, which gets a word; the other rows show
        // their rating as that many stars.
        if (layout.stars == 0) {
            engine::Label& caption =
                popup_parts::makeText(row, "Caption", "Completed", 32, {-240, 0}, {180, 44});
            caption.hAlign = engine::HAlign::Left;
        } else {
            buildStarsCaption(row, layout.stars);
        }
        w::makeImage(row, "Frame", "UI/progress_frame", {50, 0}, kBarSize).raycastTarget = false;
        // The fill has the frame's size and is created after it, so it covers the frame from the
        // left as the amount grows. The popup keeps a handle to the row only, so the fill and the
        // number below must keep their names to be found.
        engine::Image& bar =
            w::makeImage(row, PrePlayPopup::kFill, "UI/progress_fill", {50, 0}, kBarSize);
        bar.raycastTarget = false;
        bar.fillMethod = engine::FillMethod::Horizontal;
        bar.fillOrigin = engine::FillOrigin::Left;
        bar.setFillAmount(0.0f);
        w::makeLabel(row, PrePlayPopup::kLevelNumber, "0", 40, {260, 0}, {100, 56});
        popup.*layout.row = row.handle();
    }
}

void buildTotals(GameObject& bg, PrePlayPopup& popup) {
    for (const TotalLayout& layout : kTotals) {
        GameObject& well =
            w::makeRect(bg, layout.name, kCreamDeep, layout.centre, {320, 64}, 30).gameObject();
        w::makeImage(well, "Icon", layout.icon, {-120, 0}, {56, 56}).raycastTarget = false;
        // The well carries the name from the table, but the field points at the label inside it,
        // so the popup can write the number directly.
        popup.*layout.label =
            w::makeLabel(well, "Value", "0", 40, {30, 0}, {220, 56}).handleAs<engine::Label>();
    }
}

// The glow behind an upgrade button; it swells and settles while the button waits.
GameObject& buildShine(GameObject& bg, std::string name, float x) {
    GameObject& shine =
        w::makeImage(bg, std::move(name), "UI/button_shine", {x, kButtonsY}, {440, 190})
            .gameObject();
    shine.getComponent<engine::Image>()->raycastTarget = false;
    // At its largest the glow is about 493 by 213 instead of 440 by 190. The ping-pong brings it
    // back to its normal size before it swells again.
    shine.world().tweens().scale(shine, {1.12f, 1.12f}, 0.9f).setRepeat(-1).setPingPong();
    return shine;
}

// A pointing hand over a button, pointing down at it; it is a child of the button, so it
// goes with it when the button is hidden.
GameObject& buildHand(GameObject& button, std::string name) {
    GameObject& hand =
        w::makeImage(button, std::move(name), "Graphics/UI/hand", {150, -70}, {84, 107})
            .gameObject();
    hand.getComponent<engine::Image>()->raycastTarget = false;
    popup_parts::bob(hand, 14.0f);
    return hand;
}

// Builds both glows before the buttons, because later siblings are drawn over earlier ones and the
// glows belong behind. The hands come last, since each needs its button as a parent.
void buildButtons(GameObject& bg, PrePlayPopup& popup) {
    popup.upgradeKitchenBtnShine = buildShine(bg, "upgradeKitchenBtnShine", -450).handle();
    popup.upgradeInteriorBtnShine = buildShine(bg, "upgradeInteriorBtnShine", 450).handle();
    GameObject& kitchen =
        w::makeButton(bg, "upgradeKitchenBtn", "UI/button_blue", "Kitchen", {-450, kButtonsY},
                      w::calls(popup, &PrePlayPopup::openKitchenUpgrades))
            .gameObject();
    GameObject& play = w::makeButton(bg, "PlayBtn", "UI/button_green", "Play", {0, kButtonsY},
                                     w::calls(popup, &PrePlayPopup::PlayGame))
                           .gameObject();
    GameObject& interior =
        w::makeButton(bg, "upgradeInteriorBtn", "UI/button_orange", "Interior", {450, kButtonsY},
                      w::calls(popup, &PrePlayPopup::loadInteriorUpgradeScene))
            .gameObject();
    popup.upgradeKitchenBtn = kitchen.handle();
    popup.PlayBtn = play.handle();
    popup.upgradeInteriorBtn = interior.handle();
    popup.Hand = buildHand(kitchen, "Hand").handle();
    popup.HandInterior = buildHand(interior, "HandInterior").handle();
}

// Puts the popup together. The component has to exist before the sections are built, as they write
// to its fields and bind its methods.
void buildPrePlay(GameObject& root) {
    auto& popup = root.addComponent<PrePlayPopup>();
    // Dims the map and keeps its taps from reaching it while the popup is open.
    PopupPresenter::present(root);
    // The paths in the header, such as "BG/PlayBtn", rest on this name and on the buttons being
    // direct children of the panel.
    GameObject& bg = w::makeImage(root, "BG", "UI/panel_popup", {0, 10}, kPanelSize).gameObject();
    // Raised by 6 from the band's centre, to -385.5. No field points at this title, so its name is
    // the way to reach it.
    w::makeLabel(bg, "RestaurantTitle", "", 56, {0, kTitleY - 6}, {860, 80});
    buildRings(bg, popup);
    buildSliders(bg, popup);
    buildStatistics(bg, popup);
    buildTotals(bg, popup);
    buildButtons(bg, popup);
    popup_parts::makeCloseButton(bg, kPanelSize.x / 2, kPanelSize.y / 2,
                                 w::calls(popup, &PrePlayPopup::ClosePreplay));
}

}  // namespace

namespace popup_parts {

engine::Label& makeText(GameObject& parent, std::string name, std::string text, float fontSize,
                        Vec2 centre, Vec2 size) {
    engine::Label& label =
        w::makeLabel(parent, std::move(name), std::move(text), fontSize, centre, size);
    // Dark text on cream needs no outline, so the one a label may come with is switched off.
    label.setColor(kCocoa);
    label.outlineWidth = 0.0f;
    return label;
}

void makeCloseButton(GameObject& panel, float halfWidth, float halfHeight,
                     std::function<void()> onClick) {
    // Measured from the panel's top right corner, 60 in and 110 down. For the pre-play panel of
    // 1560 by 920 that is {720, -350}, so a caller must pass half sizes, not full ones.
    w::makeImage(panel, "Close", "UI/button_round_close", {halfWidth - 60, -halfHeight + 110},
                 {100, 100})
        .gameObject()
        .addComponent<engine::Button>()
        .addListener(std::move(onClick));
}

void bob(GameObject& object, float pixels) {
    // The present position becomes the upper end of the movement, so place the object before
    // calling this. The lower end is subtracted because the transform's y grows upwards, and the
    // pixels are first converted to its units. A full trip down and back takes 1.2 s.
    const Vec2 rest = object.transform().localPosition();
    object.world()
        .tweens()
        .moveLocal(object, {rest.x, rest.y - engine::space::pixels(pixels)}, 0.6f)
        .setEase(engine::Ease::InOutSine)
        .setRepeat(-1)
        .setPingPong();
}

}  // namespace popup_parts

void registerPrePlayTemplate(engine::World& world) {
    world.resources().registerTemplate(names::prePlayPopup, buildPrePlay);
}

}  // namespace game
