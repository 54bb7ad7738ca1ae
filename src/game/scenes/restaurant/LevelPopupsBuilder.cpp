/*
 * Builds the level's four popups in code and leaves their handles with the manager. The pause,
 * offer and lost builders follow one pattern: make a hidden root, add the logic component to it,
 * lay out the window, then store handles to the changing parts in the component's fields and bind
 * the buttons to its methods. The component therefore has to exist before the widgets that point
 * at it. The won popup gets the same kind of root, but its contents come from another builder.
 */
#include "game/scenes/restaurant/LevelPopupsBuilder.h"

#include <functional>
#include <string>

#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ads/NativeAdPause.h"
#include "game/level/CustomerBuyTime.h"
#include "game/level/GameLost.h"
#include "game/level/PauseGame.h"
#include "game/progress/GlobalFunctions.h"
#include "game/scenes/RestaurantScene.h"
#include "game/scenes/restaurant/GameWinBuilder.h"
#include "game/templates/SoundTemplates.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"

namespace game::restaurant {
namespace {

using palette::hudSprite;
using palette::kCreamDeep;

using engine::GameObject;
namespace w = widgets;

// Hidden, with a backdrop that dims the level and keeps taps from reaching it.
GameObject& makePopup(GameObject& canvas, const char* name) {
    // The root covers the full 1920 by 1080 design canvas. Children are placed by their centre,
    // measured from the parent's centre, with y growing downwards: -145 lies above the middle and
    // 200 below it.
    GameObject& popup = w::makeNode(canvas, name, {0, 0}, {1920, 1080});
    // buildPause asks this root for its PopupPresenter, so the popup has to be presented before
    // the builders go on to adjust it.
    PopupPresenter::present(popup);
    popup.setActive(false);
    return popup;
}

// A decoration: taps go to the popup's backdrop.
engine::Image& makeIcon(GameObject& parent, std::string name, const std::string& sprite,
                        engine::Vec2 centre, engine::Vec2 size) {
    engine::Image& icon = w::makeImage(parent, std::move(name), sprite, centre, size);
    // This matters for icons lying on a button too, such as the gem on the buy button: a tap on
    // the picture has to reach the button below.
    icon.raycastTarget = false;
    return icon;
}

// The centre places the label's box, while the alignment only moves the text inside it. The pause
// goal, 220 wide and centred at x 120, starts its text at x 10, so a longer number grows to the
// right, away from the coin that ends at x -15.
engine::Label& makeAlignedLabel(GameObject& parent, std::string name, std::string text,
                                float fontSize, engine::Vec2 centre, engine::Vec2 size,
                                engine::HAlign align) {
    engine::Label& label =
        w::makeLabel(parent, std::move(name), std::move(text), fontSize, centre, size);
    label.hAlign = align;
    return label;
}

// The goal badge holder with every goal icon, hidden until the level type shows one.
GameObject& makeLevelTypeHolder(GameObject& parent, const char* name, engine::Vec2 centre) {
    GameObject& holder =
        w::makeImage(parent, name, hudSprite("goal_holder"), centre, {100, 100}).gameObject();
    // Each child is named after its icon, the same way as in the top bar's holder, so the icons
    // can be told apart by name.
    for (const char* icon : GlobalFunctions::kLevelTypeIcons) {
        makeIcon(holder, icon, hudSprite(icon), {0, -2}, {74, 74}).gameObject().setActive(false);
    }
    return holder;
}

GameObject& buildPause(GameObject& canvas) {
    GameObject& popup = makePopup(canvas, "PausePopup");
    auto& pause = popup.addComponent<PauseGame>();
    // Pause opens with a time and a starting scale of its own; the offer and lost popups keep what
    // makePopup gave them. The values are set here, while the popup is still hidden, so they hold
    // from its first opening.
    if (auto* presenter = engine::requireComponent<PopupPresenter>(popup)) {
        presenter->openSeconds = PauseGame::kOpenSeconds;
        presenter->startScale = PauseGame::kOpenFromScale;
    }
    // The call gives back both the title label and the panel. The title goes to PauseGame so its
    // text can change later, and the panel becomes the parent for the rest, whose positions count
    // from the card's centre.
    const w::TitledPanel frame =
        w::makeTitledPanel(popup, levelNames::popupWindow, {900, 680}, "Level");
    pause.levelTitle = frame.title.handleAs<engine::Label>();
    GameObject& window = frame.panel;
    w::makeLabel(window, "Paused", "Paused", 56, {0, -145}, {600, 70});
    w::makeRect(window, "GoalWell", kCreamDeep, {0, -55}, {520, 100}, 30);
    w::makeLabel(window, "GoalCaption", "Goal", 44, {-170, -55}, {150, 60});
    makeIcon(window, "Coin", hudSprite("coin"), {-50, -55}, {70, 70});
    pause.goal =
        makeAlignedLabel(window, "Goal", "0/0", 48, {120, -55}, {220, 64}, engine::HAlign::Left)
            .handleAs<engine::Label>();
    w::makeButton(window, PauseGame::kContinueButton, "UI/button_green", "Continue", {0, 75},
                  w::calls(pause, &PauseGame::ContinueGame));
    w::makeButton(window, "Replay", "UI/button_blue", "Replay", {-190, 200},
                  w::calls(pause, &PauseGame::replayLevel));
    w::makeButton(window, "Quit", "UI/button_orange", "Quit", {190, 200},
                  w::calls(pause, &PauseGame::goToMap));
    makeSettingsButton(window, {375, -230});
    // Under the card, on the dimmed level.
    GameObject& adSlot = w::makeNode(popup, PauseGame::kNativeAdSlot, {0, 440}, {820, 150});
    // The slot hangs on the popup, not on the card, so its place counts from the canvas centre. It
    // spans y 365 to 515: the 680 high card ends at 340 and the canvas at 540, which leaves 25
    // units on either side. A taller card or slot would use up that gap.
    game::NativeAdScreen::buildPanel(adSlot, adSlot.addComponent<game::NativeAdPause>(), {0, 0});
    pause.NativeAdSlot = adSlot.handle();
    return popup;
}

GameObject& buildOffer(GameObject& canvas) {
    GameObject& popup = makePopup(canvas, "CustomerBuyTime");
    auto& offer = popup.addComponent<CustomerBuyTime>();
    GameObject& window =
        w::makeTitledPanel(popup, levelNames::popupWindow, {900, 820}, "So close!").panel;
    w::makeLabel(window, "Message", "Keep going and reach your goal!", 42, {0, -180}, {760, 60});

    GameObject& goal = w::makeNode(window, "GoalRow", {0, -95}, {600, 110});
    w::makeRect(goal, "Well", kCreamDeep, {0, 0}, {600, 110}, 30);
    makeIcon(goal, "Coin", hudSprite("coin"), {-200, 0}, {76, 76});
    offer.Goal = w::makeLabel(goal, "Goal", "0/0", 52, {0, 0}, {260, 70}).handleAs<engine::Label>();
    // The handle points at the whole holder, and the icons inside it start hidden, so until one is
    // switched on only the round backing shows.
    offer.LevelTypeContainer = makeLevelTypeHolder(goal, "LevelTypeContainer", {220, 0}).handle();

    GameObject& extra = w::makeNode(window, "ExtraRow", {0, 25}, {400, 140});
    // The time and customers icons share one spot and both start active. Their separate handles
    // let CustomerBuyTime choose the one that fits the extra being offered.
    offer.ExtraTimeIcon = makeIcon(extra, "TimeIcon", hudSprite("timer_icon"), {-90, 0}, {120, 120})
                              .gameObject()
                              .handle();
    offer.ExtraCustomersIcon =
        makeIcon(extra, "CustomersIcon", hudSprite("customers_icon"), {-90, 0}, {120, 120})
            .gameObject()
            .handle();
    offer.Extra =
        makeAlignedLabel(extra, "Extra", "+0", 96, {80, 0}, {220, 120}, engine::HAlign::Left)
            .handleAs<engine::Label>();

    w::makeButton(window, levelNames::declineExtraTime, "UI/button_orange", "No thanks",
                  {-190, 150}, w::calls(offer, &CustomerBuyTime::LoseAndHide));
    // The gem and the price are children of the button and sit side by side on its face, at x -50
    // and 40, so they move and hide together with it.
    GameObject& buy =
        w::makeButton(window, CustomerBuyTime::kBuyButton, "UI/button_green", "", {190, 150},
                      w::calls(offer, &CustomerBuyTime::BuyGemAndContinue))
            .gameObject();
    makeIcon(buy, "Gem", hudSprite("gem"), {-50, -10}, {72, 72});
    // The label's name comes from CustomerBuyTime, like the names of both buttons, so the layout
    // and the logic share one spelling.
    w::makeLabel(buy, CustomerBuyTime::kCostLabel, "0", 56, {40, -10}, {120, 70});
    offer.BuyTime = buy.handle();
    GameObject& watch =
        w::makeButton(window, CustomerBuyTime::kWatchButton, "UI/button_blue", "Watch", {0, 280},
                      w::calls(offer, &CustomerBuyTime::ShowRewardedVideo))
            .gameObject();
    makeIcon(watch, "Video", "UI/icon_video", {-122, -10}, {76, 76});
    return popup;
}

// What the lost level earned, all of it dropped.
void buildLostRewards(GameObject& window, GameLost& lost) {
    w::makeLabel(window, "RewardsCaption", "Not earned this time", 36, {0, 20}, {600, 50});
    w::makeRect(window, "RewardsWell", kCreamDeep, {0, 95}, {720, 110}, 30);
    // One row of the rewards: the node's name, its HUD sprite, the GameLost field that receives
    // the number label, and the row's x in the window.
    struct Reward {
        const char* name;
        const char* icon;
        engine::Handle<engine::Label> GameLost::*field;
        float x;
    };
    // Rows are 220 wide and stand 230 apart, which leaves 10 between them. The outer edges fall at
    // -340 and 340, inside the 720 wide well that reaches 360 to each side.
    for (const Reward& r : {Reward{"Coins", "coin", &GameLost::txtCoins, -230},
                            Reward{"Gems", "gem", &GameLost::txtGems, 0},
                            Reward{"XP", "xp_star", &GameLost::txtXP, 230}}) {
        GameObject& row = w::makeNode(window, r.name, {r.x, 95}, {220, 100});
        makeIcon(row, "Icon", hudSprite(r.icon), {-50, 0}, {76, 76});
        // The member pointer picks the field for this row: "Gems" writes lost.txtGems. A new
        // reward needs a Handle field in GameLost and one more entry in the list.
        lost.*r.field =
            makeAlignedLabel(row, "Value", "0", 48, {50, 0}, {110, 64}, engine::HAlign::Left)
                .handleAs<engine::Label>();
    }
}

// Both groups name their children "Icon", "Caption" and "Value", as the reward rows do in part, so
// a search by name has to start from "Served" or "Tips" and not from the window.
void buildLostStats(GameObject& window, GameLost& lost) {
    GameObject& served = w::makeNode(window, "Served", {-190, 185}, {320, 60});
    makeIcon(served, "Icon", hudSprite("customers_icon"), {-120, 0}, {56, 56});
    w::makeLabel(served, "Caption", "Served", 38, {-10, 0}, {150, 54});
    lost.clientServed =
        w::makeLabel(served, "Value", "0", 40, {110, 0}, {90, 54}).handleAs<engine::Label>();
    GameObject& tips = w::makeNode(window, "Tips", {190, 185}, {320, 60});
    makeIcon(tips, "Icon", hudSprite("coin"), {-120, 0}, {50, 50});
    w::makeLabel(tips, "Caption", "Tips", 38, {-20, 0}, {130, 54});
    lost.coinTips =
        w::makeLabel(tips, "Value", "0", 40, {100, 0}, {90, 54}).handleAs<engine::Label>();
}

GameObject& buildLost(GameObject& canvas) {
    GameObject& popup = makePopup(canvas, "GameLost");
    auto& lost = popup.addComponent<GameLost>();
    const w::TitledPanel frame =
        w::makeTitledPanel(popup, levelNames::popupWindow, {960, 760}, "Level");
    lost.levelTitle = frame.title.handleAs<engine::Label>();
    GameObject& window = frame.panel;
    w::makeLabel(window, "Failed", "Level failed", 56, {0, -165}, {600, 70});

    GameObject& goal = w::makeNode(window, "GoalRow", {0, -75}, {640, 110});
    w::makeRect(goal, "Well", kCreamDeep, {0, 0}, {640, 110}, 30);
    lost.LevelType = makeLevelTypeHolder(goal, "LevelType", {-240, 0}).handle();
    makeIcon(goal, "Coin", hudSprite("coin"), {-120, 0}, {76, 76});
    // Score and goal are two labels that read as one figure. The score is right-aligned in a box
    // ending at x 80, and the goal, which carries the slash, is left-aligned from x 75, so they
    // meet at the same place however many digits fit in each. Moving one means moving the other.
    lost.coinsLevel =
        makeAlignedLabel(goal, "coinsLevel", "0", 56, {0, 0}, {160, 70}, engine::HAlign::Right)
            .handleAs<engine::Label>();
    lost.goalCoins =
        makeAlignedLabel(goal, "goalCoins", "/0", 56, {160, 0}, {170, 70}, engine::HAlign::Left)
            .handleAs<engine::Label>();

    buildLostRewards(window, lost);
    buildLostStats(window, lost);

    GameObject& wallet = w::makeNode(window, "Wallet", {-300, 268}, {260, 90});
    w::makeRect(wallet, "Well", kCreamDeep, {0, 0}, {260, 90}, 30);
    makeIcon(wallet, "Coin", hudSprite("coin"), {-85, 0}, {64, 64});
    lost.coinsGlobal =
        w::makeLabel(wallet, "coinsGlobal", "0", 44, {30, 0}, {170, 60}).handleAs<engine::Label>();
    w::makeButton(window, GameLost::kMapButton, "UI/button_orange", "Map", {30, 266},
                  w::calls(lost, &GameLost::BackMap));
    w::makeButton(window, GameLost::kReplayButton, "UI/button_green", "Replay", {290, 266},
                  w::calls(lost, &GameLost::Replay));
    return popup;
}

}  // namespace

// The manager receives handles only, while the objects hang on the canvas. All four fields are
// filled before this returns.
void buildLevelPopups(GameObject& canvas, RestaurantManager& manager) {
    manager.popupPause = buildPause(canvas).handle();
    manager._CusBuyTime = buildOffer(canvas).handle();
    // The root is made here because makePopup is private to this file; buildGameWin then fills it
    // while it is hidden.
    GameObject& won = makePopup(canvas, "GameWin");
    buildGameWin(won);
    manager._gameWin = won.handle();
    manager._gameLose = buildLost(canvas).handle();
}

}  // namespace game::restaurant
