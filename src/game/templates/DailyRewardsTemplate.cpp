/*
 * Builds the daily rewards popup: a row for the day cards, a status line, the claim and close
 * buttons, a debug row and a panel that tells what a claim paid. DailyRewardsInterface is the
 * centre of it: it receives handles to these parts, the builder for a day card and the spacing,
 * and the buttons call its methods. The cards themselves are not made here, only described by
 * buildDayCard. Cards and reward panel share one layout of reward groups, named after
 * kRewardGroups, so amounts can be found by the same names in both.
 */
#include "game/templates/DailyRewardsTemplate.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/map/MapArrival.h"
#include "game/rewards/DailyRewardUI.h"
#include "game/rewards/DailyRewards.h"
#include "game/rewards/DailyRewardsInterface.h"
#include "game/rewards/IntegrationDailyRewards.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using palette::kCocoa;
namespace w = widgets;

constexpr Vec2 kCardSize{200, 330};
// Measured from centre to centre, so cards 200 wide leave 22 pixels between them. The glow around
// today's card takes 11 of these on each side.
constexpr float kCardSpacing = 222.0f;
constexpr engine::Color kGlow = engine::Color::hex(0xFFD23F);
constexpr engine::Color kCardLater = engine::Color::hex(0xE3CDA8);

// The icons of kRewardGroups, in its order.
constexpr const char* kGroupIcons[] = {
    "Graphics/INGAME Top GUI/coin",    "Graphics/INGAME Top GUI/gem",
    "Graphics/INGAME Top GUI/xp_star", "Graphics/Boosters/noBurnBoost",
    "Graphics/Boosters/profitBoost",   "Graphics/Boosters/fastCookBoost"};
// Stops the build when a reward group is added without an icon. It compares just the lengths, so
// the order still has to be kept by hand.
static_assert(std::size(kGroupIcons) == kRewardGroups.size());

// The groups of what a day pays, each an icon and its amount, in two columns from `top`.
void makeRewardGroups(GameObject& parent, float top, float iconSize, float fontSize) {
    const float rowHeight = iconSize + 8;
    for (std::size_t i = 0; i < kRewardGroups.size(); ++i) {
        // Even entries go left and odd ones right, and the integer division i / 2 gives the row.
        // On a day card (top 30, icon size 36) entry 3 lands at x 45 and y 30 + 1 * 44 = 74.
        const float column = iconSize * 1.25f;
        const float x = i % 2 == 0 ? -column : column;
        const float y = top + static_cast<float>(i / 2) * rowHeight;
        GameObject& group =
            w::makeNode(parent, kRewardGroups[i].group, {x, y}, {iconSize * 2.2f, iconSize});
        w::makeImage(group, "Icon", kGroupIcons[i], {-iconSize * 0.7f, 0}, {iconSize, iconSize})
            .raycastTarget = false;
        // The amount starts empty; its node carries the value name from kRewardGroups, under the
        // group's own node.
        engine::Label& value = w::makeLabel(group, kRewardGroups[i].value, "", fontSize,
                                            {iconSize * 0.55f, 0}, {iconSize * 1.3f, iconSize});
        value.hAlign = engine::HAlign::Left;
    }
}

void buildDayCard(GameObject& card) {
    auto& ui = card.addComponent<DailyRewardUI>();
    engine::setPixelRect(card.transform(), {0, 0}, kCardSize);
    // Both colours have to be set before the background below, which is created in colorUnclaimed.
    ui.colorClaim = palette::kCream;
    ui.colorUnclaimed = kCardLater;
    // Created first and 22 pixels larger than the card, so once the outline and background cover
    // it just a rim of 11 pixels is seen. In the same way the background leaves 5 pixels of the
    // outline visible.
    w::makeRect(card, DailyRewardUI::kTodayMark, kGlow, {0, 0},
                {kCardSize.x + 22, kCardSize.y + 22}, 34);
    w::makeRect(card, "Outline", kCocoa, {0, 0}, kCardSize, 28);
    ui.imageRewardBackground = w::makeRect(card, "Background", ui.colorUnclaimed, {0, 0},
                                           {kCardSize.x - 10, kCardSize.y - 10}, 24)
                                   .handleAs<engine::Graphic>();
    ui.textDay = w::makeLabel(card, "Day", "", 38, {0, -130}, {180, 52}).handleAs<engine::Label>();
    engine::Image& picture =
        w::makeImage(card, "Picture", "Graphics/INGAME Top GUI/coin", {0, -50}, {96, 96});
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    ui.imageReward = picture.handleAs<engine::Image>();
    makeRewardGroups(card, 30, 36, 26);
    // Sits on the picture's centre, is a little larger than it (110 against 96) and is created
    // last, so it covers the picture when shown.
    w::makeImage(card, DailyRewardUI::kClaimedMark, "Graphics/INGAME/food_ready", {0, -50},
                 {110, 110})
        .raycastTarget = false;
}

// What a claim paid, over the cards until collected.
void makeRewardPanel(GameObject& panel, DailyRewardsInterface& calendar) {
    // The shade has the size of the popup's panel, and the calendar's handle points to it. Hiding
    // it therefore hides the card, the picture, the groups and the Collect button at once.
    GameObject& shade =
        w::makeRect(panel, kDailyRewardPanel, palette::kShade, {0, 40}, {1760, 860}, 56)
            .gameObject();
    calendar.panelReward = shade.handle();
    GameObject& card = w::makeTitledPanel(shade, "Card", {760, 560}, "You got").panel;
    // Over the card, on the panel the calendar shows and fills.
    engine::Image& picture =
        w::makeImage(shade, "Picture", "Graphics/INGAME Top GUI/coin", {0, -110}, {130, 130});
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    calendar.imageReward = picture.handleAs<engine::Image>();
    makeRewardGroups(shade, 0, 56, 40);
    w::makeButton(card, kDailyCollectButton, "UI/button_green", "Collect", {0, 210},
                  w::calls(calendar, &DailyRewardsInterface::closeReward));
    shade.setActive(false);
}

void makeDebugPanel(GameObject& panel, DailyRewardsInterface& calendar) {
    GameObject& debug = w::makeNode(panel, kDailyDebugPanel, {-560, 330}, {600, 100});
    calendar.panelDebug = debug.handle();
    // One row of the button table: the node name, the caption and the calendar method that a press
    // calls.
    struct DebugButton {
        const char* name;
        const char* caption;
        void (DailyRewardsInterface::*call)();
    };
    constexpr DebugButton kButtons[] = {
        {"AdvanceDay", "+1 day", &DailyRewardsInterface::advanceDay},
        {"AdvanceHour", "+1 hour", &DailyRewardsInterface::advanceHour},
        {"Reset", "Reset", &DailyRewardsInterface::resetProgress},
        {"Reload", "Reload", &DailyRewardsInterface::reloadScene}};
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        // Steps of 150 from -225 put the four buttons at -225, -75, 75 and 225, centred on the
        // row.
        engine::Button& button = w::makeButton(
            debug, kButtons[i].name, "UI/button_blue", kButtons[i].caption,
            {static_cast<float>(i) * 150.0f - 225.0f, 0}, w::calls(calendar, kButtons[i].call));
        // Sets the button's rect again at the same place, now 140 wide so that 10 pixels stay free
        // between neighbours, and as high as the smallest size allowed for a tap.
        engine::setPixelRect(button.transform(), {static_cast<float>(i) * 150.0f - 225.0f, 0},
                             {140, w::kSmallestTapPixels});
    }
}

void buildDailyRewards(GameObject& popup, bool debugPanel) {
    popup.addComponent<DailyRewards>();
    auto& calendar = popup.addComponent<DailyRewardsInterface>();
    popup.addComponent<IntegrationDailyRewards>();
    // The debug row below is built whatever the flag says; the flag reaches the calendar through
    // this field alone.
    calendar.isDebug = debugPanel;
    // The calendar gets the builder function, not a finished card, so each card it makes starts
    // from a fresh object.
    calendar.dailyRewardPrefab = buildDayCard;
    calendar.cardSpacing = kCardSpacing;
    PopupPresenter::present(popup);
    GameObject& panel =
        w::makeLargeTitledPanel(popup, "Panel", {0, 20}, {1760, 860}, "Daily Rewards").panel;
    engine::Label& intro = w::makeLabel(panel, "Intro", "Come back every day for a bigger reward!",
                                        40, {0, -300}, {1400, 60});
    intro.setColor(kCocoa);
    intro.outlineWidth = 0.0f;
    // An empty row for the cards. Seven of them, for example, would take 6 * 222 + 200 = 1532 of
    // its 1600 pixels.
    GameObject& days = w::makeNode(panel, kDailyDays, {0, -40}, {1600, 360});
    calendar.dailyRewardsGroup = days.handle();
    engine::Label& status = w::makeLabel(panel, "TimeDue", "", 42, {0, 180}, {1400, 60});
    status.setColor(kCocoa);
    status.outlineWidth = 0.0f;
    calendar.textTimeDue = status.handleAs<engine::Label>();
    calendar.buttonClaim =
        w::makeButton(panel, kDailyClaimButton, "UI/button_green", "Claim", {0, 300},
                      w::calls(calendar, &DailyRewardsInterface::claim))
            .gameObject()
            .handle();
    engine::Image& close =
        w::makeImage(panel, kDailyCloseButton, "UI/button_round_close", {830, -380}, {110, 110});
    close.gameObject().addComponent<engine::Button>().addListener(
        w::calls(calendar, &DailyRewardsInterface::closeWindow));
    makeDebugPanel(panel, calendar);
    // Built last so that it lies over the days, the Claim button and the debug row while it is
    // shown.
    makeRewardPanel(panel, calendar);
}

}  // namespace

void registerDailyRewardsTemplate(engine::World& world, bool debugPanel) {
    // The flag is copied into the builder, which may run after this function has returned.
    world.resources().registerTemplate(mapArrival::kDailyRewards, [debugPanel](GameObject& popup) {
        buildDailyRewards(popup, debugPanel);
    });
}

}  // namespace game
