/*
 * Builds the achievements popup in code and registers the builder as a template. The popup gets
 * its Achievements component first, then a titled panel with a grid of tiles, one for each rule
 * index, and a close button. Each tile carries its text, three reward amounts and three pills for
 * the claim states; the claim button calls back into the component, which also receives the tiles'
 * handles in index order.
 */
#include "game/templates/AchievementsTemplate.h"

#include <string>

#include "engine/core/World.h"
#include "game/achievements/AchievementRules.h"
#include "game/achievements/Achievements.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using palette::hudSprite;
using palette::kCocoa;

using engine::GameObject;
using engine::Vec2;
namespace w = widgets;

constexpr int kColumns = 4;
constexpr Vec2 kPanelCentre{0, 110};  // below the map's top bar
constexpr Vec2 kPanelSize{1800, 840};
// Four tiles and three gaps take 4 * 408 + 3 * 16 = 1680 of the panel's 1800, so a wider tile or
// another column needs these sizes worked out again.
constexpr Vec2 kTileSize{408, 104};
constexpr Vec2 kTileGap{16, 12};
// The first tile's centre, from the panel's centre.
constexpr Vec2 kFirstTile{-(kTileSize.x + kTileGap.x) * 1.5f, -290};
constexpr Vec2 kButtonSize{120, 56};
// The pill reaches from 76 to 196 around the tile's centre, 8 short of the tile's right edge at
// 204.
constexpr float kButtonX = 136;
constexpr float kRewardsY = 22;

// A reward of the tile: its icon at `x` and the number `label` after it (under a node `name`).
void makeReward(GameObject& tile, const char* name, const char* label, const char* icon, float x) {
    GameObject& node = w::makeNode(tile, name, {x, kRewardsY}, {36, 44});
    // The icon takes no touches, so it cannot catch a tap meant for something under it.
    w::makeImage(node, "Icon", hudSprite(icon), {0, 0}, {36, 36}).raycastTarget = false;
    // The "0" is a placeholder: no reward amount is read from the rules while the tile is built.
    engine::Label& amount = w::makeLabel(node, label, "0", 28, {54, 0}, {64, 44});
    amount.hAlign = engine::HAlign::Left;
    amount.setColor(kCocoa);
    amount.outlineWidth = 0.0f;
}

// A small pill with its caption; `dimmed` for the one that cannot be pressed yet.
engine::Image& makePill(GameObject& tile, const char* name, const char* sprite, const char* caption,
                        bool dimmed = false) {
    engine::Image& face = w::makeImage(tile, name, sprite, {kButtonX, kRewardsY}, kButtonSize);
    w::makeLabel(face.gameObject(), "Label", caption, 30, {0, -5}, {100, 42});
    // Only the face's own colour is set to half opacity here.
    if (dimmed) face.setColor(engine::Color::white().withAlpha(0.5f));
    return face;
}

// Tiles fill the grid row by row. Index 6 is column 2, row 1: x = -636 + 2 * 424 = 212 and y =
// -290 + 116 = -174, with y growing downwards.
GameObject& buildTile(GameObject& grid, Achievements& list, int index) {
    const Vec2 centre{
        kFirstTile.x + static_cast<float>(index % kColumns) * (kTileSize.x + kTileGap.x),
        kFirstTile.y + static_cast<float>(index / kColumns) * (kTileSize.y + kTileGap.y)};
    // The tile's node is named with the achievement's store key, which ties it to its index.
    GameObject& tile =
        w::makeRect(grid, keys::achievement(index), palette::kCreamDeep, centre, kTileSize, 26)
            .gameObject();
    const AchievementRule& rule = kAchievementRules.at(static_cast<std::size_t>(index));
    engine::Label& text =
        w::makeLabel(tile, "Text", std::string(rule.text), 30, {0, -26}, {kTileSize.x - 36, 44});
    text.setColor(kCocoa);
    text.outlineWidth = 0.0f;
    makeReward(tile, "Coins", "CoinsTxt", "coin", -192);
    makeReward(tile, "Gems", "GemsTxt", "gem", -80);
    makeReward(tile, "badgeXp", "Value", "xp_star", -2);

    // The three pills share one position and size, being the states of a single button. Only the
    // green one gets a Button component, so the dimmed and the finished pill do not react to a
    // press.
    makePill(tile, Achievements::kClaimOff, "UI/button_blue", "Claim", true);
    engine::Image& claim = makePill(tile, Achievements::kClaim, "UI/button_green", "Claim");
    // The listener keeps handles to the list and to its own button, and does nothing if either is
    // gone by the time of the press. The button's object is passed along so processClaim can tell
    // which tile was pressed.
    claim.gameObject().addComponent<engine::Button>().addListener(
        [list = list.handleAs<Achievements>(), button = claim.gameObject().handle()] {
            Achievements* self = list.get();
            GameObject* pressed = button.get();
            if (self && pressed) self->processClaim(*pressed);
        });
    w::padTapArea(claim.gameObject());
    makePill(tile, Achievements::kClaimed, "UI/button_orange", "Done");
    return tile;
}

void buildAchievements(GameObject& popup) {
    PopupPresenter::present(popup);
    // The component has to exist before the tiles, whose claim listeners take a handle to it.
    auto& list = popup.addComponent<Achievements>();
    GameObject& panel =
        w::makeLargeTitledPanel(popup, "Panel", kPanelCentre, kPanelSize, "Achievements").panel;
    GameObject& grid = w::makeNode(panel, "Grid", {0, 40});
    // Tiles are added in index order, so entry i of AchievementsArray belongs to rule i.
    for (int i = 0; i < kAchievementCount; ++i) {
        list.AchievementsArray.push_back(buildTile(grid, list, i).handle());
    }
    // The centre lies 40 inside the panel's top right corner, at (860, -380); with a half size of
    // 55 the button sticks out 15 past both edges.
    engine::Image& close =
        w::makeImage(panel, Achievements::kClose, "UI/button_round_close",
                     {kPanelSize.x / 2 - 40, -kPanelSize.y / 2 + 40}, {110, 110});
    close.gameObject().addComponent<engine::Button>().addListener(
        w::calls(list, &Achievements::closeAchievements));
}

}  // namespace

// This has to run before anything instantiates the popup by Achievements::kTemplate.
void registerAchievementsTemplate(engine::World& world) {
    world.resources().registerTemplate(Achievements::kTemplate, buildAchievements);
}

}  // namespace game
