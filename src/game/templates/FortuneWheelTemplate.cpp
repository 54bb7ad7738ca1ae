/*
 * Builds the fortune wheel popup: the turning disc with its prize segments, the fixed needle, the
 * table of chances, the spin and close buttons and the congratulation card. Segments, table rows
 * and card entries are all made from kWheelPrizes in its order and named after each prize's
 * segment, so one name or index means the same prize in each place. The spinner on the disc ties
 * the parts together: the needle, the odds board and the spin button hold handles to it, and it
 * holds handles to the needle, both buttons and the card. It has to be built first, as the others
 * need it.
 */
#include "game/templates/FortuneWheelTemplate.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/templates/TemplateArt.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"
#include "game/wheel/WheelLayout.h"
#include "game/wheel/WheelOddsBoard.h"
#include "game/wheel/WheelSpinButton.h"
#include "game/wheel/needle.h"
#include "game/wheel/spinner.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using palette::hudSprite;
using palette::kCocoa;
namespace w = widgets;

constexpr const char* kWhirr = "Sound/sound_clickCoin";
constexpr Vec2 kPanelSize{1560, 900};
constexpr Vec2 kWheelCentre{-300, 50};
constexpr float kWheelRadius = 320.0f;
// The prize pictures sit this far out on their segment.
constexpr float kPrizeRadius = 205.0f;
constexpr Vec2 kNeedleSize{96, 128};
// The needle's trigger: a thin wedge at its tip, which reaches into the wheel's rim.
constexpr float kNeedleReach = 40.0f;
constexpr float kNeedleHalfWidth = 8.0f;

// The pictures that show a prize.
std::vector<std::string> prizeIcons(const WheelPrize& prize) {
    // The order is fixed: gems, coins, boosters, fast cook. A prize that gives boosters adds a
    // picture for each entry of keys::boosters, so one prize can yield several icons.
    std::vector<std::string> icons;
    if (prize.gems > 0) icons.push_back(hudSprite("gem"));
    if (prize.coins > 0) icons.push_back(hudSprite("coin"));
    if (prize.eachBooster > 0) {
        for (std::string_view booster : keys::boosters) icons.push_back(boosterArt(booster));
    }
    if (prize.fastCook > 0) icons.push_back(boosterArt(keys::fastCookBoost));
    return icons;
}

// The amount written on a segment: "100", "3000", "x3", "100 + 3000".
std::string shortAmount(const WheelPrize& prize) {
    // The first match wins: a booster count hides any gems or coins in the same prize, so a mixed
    // prize of that kind would need a new case here.
    if (prize.eachBooster > 0) return "x" + std::to_string(prize.eachBooster);
    if (prize.fastCook > 0) return "x" + std::to_string(prize.fastCook);
    if (prize.gems > 0 && prize.coins > 0) {
        return std::to_string(prize.gems) + " + " + std::to_string(prize.coins);
    }
    return std::to_string(prize.gems > 0 ? prize.gems : prize.coins);
}

// A row of the prize's pictures, centred on `centre`.
void makeIconRow(GameObject& parent, const WheelPrize& prize, Vec2 centre, float size) {
    const std::vector<std::string> icons = prizeIcons(prize);
    const float step = size * 0.8f;
    // Moves back half the row's length so the row is centred. Two icons of size 120 have a step of
    // 96 and stand at 48 to the left and right of the centre. The step is smaller than the icon,
    // so the pictures' squares overlap by a fifth.
    float x = centre.x - step * static_cast<float>(icons.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < icons.size(); ++i, x += step) {
        w::makeImage(parent, "Icon" + std::to_string(i + 1), icons[i], {x, centre.y}, {size, size})
            .raycastTarget = false;
    }
}

// A segment: its trigger shape and, turned to read outwards, its prize.
void buildSegment(GameObject& disc, int index) {
    const WheelPrize& prize = kWheelPrizes.at(static_cast<std::size_t>(index));
    GameObject& segment = w::makeNode(disc, std::string(prize.segment), {0, 0});
    const float centre = wheelLayout::segmentCentre(index);
    const float half = wheelLayout::kSegmentDegrees / 2.0f;
    // The trigger shape is a sector around the disc's centre, with its angles in degrees and its
    // radius converted from pixels to the engine's units.
    segment.addComponent<WheelSegment>().outline =
        wheelGeometry::sector(centre - half, centre + half, engine::space::pixels(kWheelRadius));
    const float radians = centre * 3.14159265358979f / 180.0f;
    // Angles run anticlockwise while layout y grows downwards, hence the minus before the sine. A
    // segment centred at 90 degrees gets its prize at (0, -205), straight above the hub.
    GameObject& label = w::makeNode(
        segment, "Prize", {kPrizeRadius * std::cos(radians), -kPrizeRadius * std::sin(radians)},
        {170, 150});
    // Turns the top of the label towards the rim: at 90 degrees it stays upright, at 0 degrees, on
    // the right, it is turned by -90.
    label.transform().setLocalRotation(centre - 90.0f);
    // Booster prizes use smaller pictures because they need more of them: three at 58 take 2 *
    // 46.4 + 58 = 150.8 of the label's 170 pixels. A gem and a coin at 76 take 136.8.
    makeIconRow(label, prize, {0, -28}, prize.eachBooster > 0 ? 58.0f : 76.0f);
    w::makeLabel(label, "Amount", shortAmount(prize), 34, {0, 40}, {170, 46});
}

spinner& buildWheel(GameObject& panel) {
    engine::Image& face = w::makeImage(panel, kWheelDisc, "Graphics/Wheel/wheel_face", kWheelCentre,
                                       {kWheelRadius * 2, kWheelRadius * 2});
    face.raycastTarget = false;
    GameObject& disc = face.gameObject();
    auto& whirr = disc.addComponent<engine::AudioSource>();
    // The sound is only prepared here, with its clip and looping set; nothing in this builder
    // starts it.
    whirr.setClip(disc.world().resources().clips().get(kWhirr));
    whirr.loop = true;
    auto& wheel = disc.addComponent<spinner>();
    // Segments are children of the disc and turn with it. The hub and the needle are children of
    // the panel, so they stay still.
    for (int i = 0; i < wheelLayout::kSegments; ++i) buildSegment(disc, i);
    w::makeImage(panel, "Hub", "Graphics/Wheel/wheel_hub", kWheelCentre, {120, 120}).raycastTarget =
        false;

    // The centre's y is 50 - 320 - 64 + 40 = -294, which puts the picture's lower edge at -230.
    // The wheel's top is at -270, so the needle reaches 40 pixels into it.
    engine::Image& pointer = w::makeImage(
        panel, kWheelNeedle, "Graphics/Wheel/needle",
        {kWheelCentre.x, kWheelCentre.y - kWheelRadius - kNeedleSize.y / 2 + kNeedleReach},
        kNeedleSize);
    pointer.raycastTarget = false;
    auto& tip = pointer.gameObject().addComponent<needle>();
    tip._spinner = wheel.handleAs<spinner>();
    // The outline is relative to the needle's centre with y pointing up, so the tip is the lower
    // edge, at -64 pixels. The base lies 40 higher, level with the rim, and is 16 wide.
    const float tipY = engine::space::pixels(-kNeedleSize.y / 2);
    const float baseY = tipY + engine::space::pixels(kNeedleReach);
    const float halfWidth = engine::space::pixels(kNeedleHalfWidth);
    tip.outline = {{0, tipY}, {halfWidth, baseY}, {-halfWidth, baseY}};
    // Needle and wheel refer to each other, so this half of the link has to wait until the needle
    // exists.
    wheel.needleObj = pointer.gameObject().handle();
    return wheel;
}

void buildOdds(GameObject& panel, spinner& wheel) {
    GameObject& board =
        w::makeRect(panel, kWheelOdds, palette::kCreamDeep, {400, -40}, {620, 560}, 30)
            .gameObject();
    engine::Label& heading =
        w::makeLabel(board, "Heading", "Chances of this spin", 38, {0, -236}, {580, 56});
    heading.setColor(kCocoa);
    heading.outlineWidth = 0.0f;
    auto& odds = board.addComponent<WheelOddsBoard>();
    odds.wheel = wheel.handleAs<spinner>();
    for (int i = 0; i < wheelLayout::kSegments; ++i) {
        const WheelPrize& prize = kWheelPrizes.at(static_cast<std::size_t>(i));
        // Rows are 64 apart and start at -168; with seven segments the last one is at 216, inside
        // the board's lower edge at 280.
        const float y = -168.0f + static_cast<float>(i) * 64.0f;
        GameObject& row = w::makeNode(board, std::string(prize.segment), {0, y}, {580, 60});
        makeIconRow(row, prize, {-230, 0}, 46);
        engine::Label& text =
            w::makeLabel(row, "Text", std::string(prize.text), 30, {10, 0}, {330, 50});
        text.hAlign = engine::HAlign::Left;
        text.setColor(kCocoa);
        text.outlineWidth = 0.0f;
        engine::Label& chance = w::makeLabel(row, "Chance", "-", 34, {236, 0}, {110, 50});
        // The label's index has to be the prize's index in kWheelPrizes, as the board has no other
        // link between a chance and its row. The text is "-" until a chance is written.
        odds.chances.at(static_cast<std::size_t>(i)) = chance.handleAs<engine::Label>();
    }
}

// The card shown over the wheel when a paid spin stops: one picture and line per prize, of
// which the needle shows the one won.
GameObject& buildCongrats(GameObject& popup) {
    GameObject& congrats = w::makeNode(popup, kWheelCongrats, {0, 0}, {1920, 1080});
    // Far larger than the 1920 by 1080 layout, so the shade still covers the edges on screens of
    // other proportions.
    w::makeRect(congrats, "Shade", palette::kShade, {0, 0}, {4000, 4000});
    GameObject& card =
        w::makeLargeTitledPanel(congrats, "Card", {0, 30}, {900, 560}, "Congratulations!").panel;
    GameObject& rewards = w::makeNode(congrats, spinner::kRewards, {0, 30});
    for (const WheelPrize& prize : kWheelPrizes) {
        // The entries lie on top of each other at the same place, so just one may be visible at a
        // time.
        GameObject& reward = w::makeNode(rewards, std::string(prize.segment), {0, 0});
        makeIconRow(reward, prize, {0, -50}, 120);
        engine::Label& text = w::makeLabel(reward, "Text", "You won " + std::string(prize.text), 44,
                                           {0, 70}, {780, 64});
        text.setColor(kCocoa);
        text.outlineWidth = 0.0f;
    }
    w::makeButton(card, kWheelCongratsOk, "UI/button_green", "Collect", {0, 210},
                  [card = congrats.handle()] {
                      // Collect plays the click and hides the card; it grants nothing itself. The
                      // card is hidden, not destroyed, so the next win can use it again.
                      GameObject* self = card.get();
                      if (!self) return;
                      GlobalFunctions::playButtonClick(self->world());
                      self->setActive(false);
                  });
    congrats.setActive(false);
    return congrats;
}

void buildFortuneWheel(GameObject& popup) {
    PopupPresenter::present(popup);
    GameObject& panel =
        w::makeLargeTitledPanel(popup, "Panel", {0, 40}, kPanelSize, "Fortune Wheel").panel;
    spinner& wheel = buildWheel(panel);
    buildOdds(panel, wheel);

    // Created without an action, because the component that handles the press lives on this
    // button's own object and can be added only afterwards. Its listener follows below.
    engine::Button& spin = w::makeButton(panel, kWheelSpin, "UI/button_green",
                                         WheelSpinButton::kFreeCaption, {400, 330}, {});
    auto& spinButton = spin.gameObject().addComponent<WheelSpinButton>();
    spinButton.wheel = wheel.handleAs<spinner>();
    spinButton.caption =
        engine::require<engine::Label>(spin.gameObject(), "Label")->handleAs<engine::Label>();
    spin.addListener(w::calls(spinButton, &WheelSpinButton::press));

    engine::Image& close =
        w::makeImage(panel, kWheelClose, "UI/button_round_close",
                     {kPanelSize.x / 2 - 40, -kPanelSize.y / 2 + 40}, {110, 110});
    // Captures a handle under the popup's name and checks it on the press, so the listener does
    // not rely on a reference to an object that may be gone.
    close.gameObject().addComponent<engine::Button>().addListener([popup = popup.handle()] {
        GameObject* self = popup.get();
        if (!self) return;
        GlobalFunctions::playButtonClick(self->world());
        PopupPresenter::close(*self);
    });
    // The wheel gets its buttons and the card last, since they do not exist when buildWheel runs.
    // The card is also created after the panel, which places it over the wheel.
    wheel.buyBtn = spin.gameObject().handle();
    wheel.closeBtn = close.gameObject().handle();
    wheel.CongratsPopup = buildCongrats(popup).handle();
}

}  // namespace

void registerFortuneWheelTemplate(engine::World& world) {
    world.resources().registerTemplate(kFortuneWheelTemplate, buildFortuneWheel);
}

}  // namespace game
