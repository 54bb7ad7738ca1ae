/*
 * Lays the level's top bar out as four groups and a pause button, and fills the GameTopBar
 * component with handles to the parts that change during play. The component is added to the bar
 * first, then each group builder creates its own node and writes its fields. Groups are placed
 * from the bar's centre and their contents from the group's centre, so a group can be moved by
 * changing one position. Coin and XP icons, with their hidden bursts, take their names from
 * topBarTargets, which gives the flights fixed names to aim at.
 */
#include "game/scenes/restaurant/LevelTopBarBuilder.h"

#include <array>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/customers/TopBarFlight.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/Palette.h"
#include "game/ui/SparkleBurst.h"
#include "game/ui/WidgetFactory.h"

namespace game::restaurant {
namespace {

using palette::hudSprite;

using engine::GameObject;
using engine::Vec2;
namespace w = widgets;

// With the bar 110 high, the strip runs from y -537 to -427, just under the canvas top at -540.
constexpr float kBarY = -482;  // centre of the strip, from the canvas centre
constexpr Vec2 kStarSize{54, 54};
constexpr float kCaptionSize = 24;

// A small word before a number saying what the number is.
engine::Label& makeCaption(GameObject& parent, std::string text, Vec2 centre, Vec2 size) {
    engine::Label& caption =
        w::makeLabel(parent, "Caption", std::move(text), kCaptionSize, centre, size);
    // Right alignment keeps the word's end next to the number that follows, whatever the word's
    // length.
    caption.hAlign = engine::HAlign::Right;
    return caption;
}

// Makes a frame and a fill of equal size and returns only the fill, the part that changes. The
// frame gets the bar's name plus "Frame", so the plain name always means the fill.
engine::Handle<engine::Image> makeBar(GameObject& parent, const char* name, Vec2 centre,
                                      Vec2 size) {
    w::makeImage(parent, std::string(name) + "Frame", "UI/progress_frame", centre, size);
    engine::Image& fill = w::makeImage(parent, name, "UI/progress_fill", centre, size);
    // Filling from the left reveals part of a picture whose size stays fixed: an amount of 0.5
    // shows the left half. The stars in buildCoins are placed on that assumption.
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillOrigin = engine::FillOrigin::Left;
    fill.raycastTarget = false;
    return fill.handleAs<engine::Image>();
}

// A short golden puff where a coin or a star lands; shown and played by the flights.
void addLandingBurst(GameObject& parent, const char* name, Vec2 at) {
    GameObject& node = w::makeNode(parent, name, at);
    makeSparkleBurst(node.addComponent<engine::ParticleSystem>(), 10, 1.0f, false);
    node.setActive(false);
}

void buildCoins(GameObject& bar, GameTopBar& topBar) {
    GameObject& coins = w::makeNode(bar, topBarTargets::coins, {-620, 0}, {620, 100});
    w::makeImage(coins, "Panel", hudSprite("topbar_panel"), {0, 0}, {620, 100});
    w::makeImage(coins, topBarTargets::coinsIcon, hudSprite("coin"), {-250, 0}, {84, 84});
    // The burst shares the coin icon's position, so the puff appears on the icon; if one moves,
    // the other has to follow.
    addLandingBurst(coins, topBarTargets::coinsBurst, {-250, 0});
    makeCaption(coins, "Coins / goal", {-80, -22}, {190, 44});
    topBar.txtCoins =
        w::makeLabel(coins, "txtCoins", "0/0", 38, {110, -22}, {180, 44}).handleAs<engine::Label>();
    const Vec2 barCentre{40, 22};
    const Vec2 barSize{420, 34};
    topBar.CoinBar = makeBar(coins, "CoinBar", barCentre, barSize);
    topBar.CoinBar->setFillAmount(0.0f);
    // Each star sits where the bar stands when it is won.
    constexpr std::array<float, 3> kAt{0.6f, 0.75f, 1.0f};
    // Pointers to the three fields let one loop create the stars and store each in its own handle,
    // in the order of kAt.
    std::array<engine::Handle<engine::Image>*, 3> stars{&topBar.imgStar1, &topBar.imgStar2,
                                                        &topBar.imgStar3};
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // The bar's left end is 40 - 210 = -170, so the stars stand at -170 + 252 = 82, -170 + 315
        // = 145 and -170 + 420 = 250. The last is drawn back by 14 to 236, so less of it hangs
        // over the bar's end.
        const float x =
            barCentre.x - barSize.x * 0.5f + barSize.x * kAt[i] - (i == 2 ? 14.0f : 0.0f);
        *stars[i] = w::makeImage(coins, "imgStar" + std::to_string(i + 1), hudSprite("star_empty"),
                                 {x, barCentre.y}, kStarSize)
                        .handleAs<engine::Image>();
    }
    // The stars start with the empty sprite; this is the name of the full one to put in its place.
    topBar.imgStarReplacer = hudSprite("star_full");
}

void buildCustomersLeft(GameObject& bar, GameTopBar& topBar) {
    GameObject& left = w::makeNode(bar, "CustomersContainer", {0, 0}, {460, 100});
    w::makeImage(left, "Panel", hudSprite("topbar_panel"), {0, 0}, {460, 100});
    // The customers and timer icons lie on the same spot, each inside a node of its own, so
    // switching a node switches its picture with it.
    topBar.customersIcon = w::makeNode(left, "CustomersIcon", {-180, 0}).handle();
    w::makeImage(*topBar.customersIcon.get(), "Icon", hudSprite("customers_icon"), {0, 0},
                 {80, 80});
    topBar.timerIcon = w::makeNode(left, "TimerIcon", {-180, 0}).handle();
    w::makeImage(*topBar.timerIcon.get(), "Icon", hudSprite("timer_icon"), {0, 0}, {80, 80});
    // Unlike the coins and XP captions, this one is kept in a field, because the number beside it
    // may count customers or seconds.
    topBar.txtCountCaption = makeCaption(left, "", {-10, -22}, {200, 46}).handleAs<engine::Label>();
    topBar.txtCUS_NUM =
        w::makeLabel(left, "txtCUS_NUM", "0", 44, {140, -22}, {100, 46}).handleAs<engine::Label>();
    topBar.imgTimeProccess = makeBar(left, "imgTimeProccess", {40, 22}, {300, 30});
}

void buildExperience(GameObject& bar, GameTopBar& topBar) {
    GameObject& xp = w::makeNode(bar, topBarTargets::xp, {400, 0}, {260, 100});
    w::makeImage(xp, "Panel", hudSprite("topbar_panel"), {0, 0}, {260, 100});
    w::makeImage(xp, topBarTargets::xpIcon, hudSprite("xp_star"), {-80, 0}, {80, 80});
    addLandingBurst(xp, topBarTargets::xpBurst, {-80, 0});
    makeCaption(xp, "XP", {-5, 0}, {50, 60});
    topBar.txtCoinsXP =
        w::makeLabel(xp, "txtCoinsXP", "0", 44, {65, 0}, {100, 60}).handleAs<engine::Label>();
}

void buildGoalIcon(GameObject& bar, GameTopBar& topBar) {
    GameObject& holder = w::makeNode(bar, "LevelTypeContainer", {640, 0}, {100, 100});
    w::makeImage(holder, "Holder", hudSprite("goal_holder"), {0, 0}, {100, 100});
    for (const char* icon : GlobalFunctions::kLevelTypeIcons) {
        w::makeImage(holder, icon, hudSprite(icon), {0, 0}, {74, 74}).gameObject().setActive(false);
    }
    topBar.LevelTypeContainer = holder.handle();
}

}  // namespace

GameTopBar& buildLevelTopBar(GameObject& canvas, std::function<void()> onPause) {
    GameObject& bar = w::makeNode(canvas, "GameTopBar", {0, kBarY}, {1920, 110});
    auto& topBar = bar.addComponent<GameTopBar>();
    // Across the bar the groups span -930 to -310, -230 to 230, 270 to 530 and 590 to 690, with
    // the pause button from 810 to 910. Check these ranges before widening a panel.
    buildCoins(bar, topBar);
    buildCustomersLeft(bar, topBar);
    buildExperience(bar, topBar);
    buildGoalIcon(bar, topBar);
    engine::Image& pause =
        w::makeImage(bar, "PauseButton", hudSprite("pause_button"), {860, 0}, {100, 100});
    // The button sits on the image's own object, so the picture is also the tap area. The callback
    // is moved into the listener and is used up here.
    pause.gameObject().addComponent<engine::Button>().addListener(std::move(onPause));
    return topBar;
}

}  // namespace game::restaurant
