/*
 * Registers the builder of the rewarded video popup. The builder puts a WatchVideo component on
 * the popup object first, because the labels, the reward wells and both buttons are then tied to
 * it. The labels go to it as handles, so it can change the heading, the two amounts and the button
 * caption later. Amounts start at "0" and nothing here decides the reward.
 */
#include "game/templates/AdTemplates.h"

#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ads/WatchVideo.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using palette::kCreamDeep;

using engine::GameObject;
namespace w = widgets;

// An icon with its amount beside it, in a well.
engine::Label& makeReward(GameObject& panel, const char* name, const char* icon, float x) {
    GameObject& row = w::makeNode(panel, name, {x, 40}, {260, 120});
    w::makeRect(row, "Well", kCreamDeep, {0, 0}, {260, 120}, 30);
    // Pictures and frames that only decorate have raycastTarget off, so they do not take a tap
    // meant for something beneath them.
    w::makeImage(row, "Icon", icon, {-60, 0}, {84, 84}).raycastTarget = false;
    engine::Label& amount = w::makeLabel(row, "Amount", "0", 56, {50, 0}, {130, 70});
    amount.hAlign = engine::HAlign::Left;
    return amount;
}

void buildWatchVideo(GameObject& popup) {
    auto& offer = popup.addComponent<WatchVideo>();
    PopupPresenter::present(popup);
    GameObject& panel = w::makeTitledPanel(popup, "Panel", {820, 600}, "Free reward").panel;
    engine::Label& top =
        w::makeLabel(panel, "topTxt", "Watch a short video and get", 40, {0, -110}, {720, 110});
    top.wrap = true;
    offer.topTxt = top.handleAs<engine::Label>();
    offer.coins =
        makeReward(panel, "Coins", "Graphics/INGAME Top GUI/coin", -150).handleAs<engine::Label>();
    offer.gems =
        makeReward(panel, "Gems", "Graphics/INGAME Top GUI/gem", 150).handleAs<engine::Label>();
    engine::Button& watch = w::makeButton(panel, "Watch", "UI/button_green", "Watch", {0, 195},
                                          w::calls(offer, &WatchVideo::ShowRewardedVideo));
    w::makeImage(watch.gameObject(), "Video", "UI/icon_video", {-122, -10}, {76, 76})
        .raycastTarget = false;
    // The caption is the child that makeButton names "Label", found by that name. If it is not
    // found, btnTxt stays unset and the rest of the popup is still built.
    if (auto* caption = engine::require<engine::Label>(watch.gameObject(), "Label")) {
        offer.btnTxt = caption->handleAs<engine::Label>();
    }
    engine::Image& close =
        w::makeImage(panel, "Close", "UI/button_round_close", {385, -200}, {110, 110});
    close.gameObject().addComponent<engine::Button>().addListener(
        w::calls(offer, &WatchVideo::closePopup));
}

}  // namespace

void registerAdTemplates(engine::World& world) {
    world.resources().registerTemplate(WatchVideo::kTemplate, buildWatchVideo);
}

}  // namespace game
