/*
 * Builds a persistent cover with a titled card and checks the screen's shape every frame to show
 * or hide it. The cover's own active flag is the memory of the last frame's state, so the moment
 * of turning to portrait can be told from staying there. While shown, the cover and card are
 * fitted again each frame, which follows a changing screen size.
 */
#include "game/ui/TurnDeviceCard.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/level/RestaurantManager.h"
#include "game/ui/Palette.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

constexpr engine::Vec2 kCardSize{1500, 1500};
constexpr float kFontSize = 80.0f;
// Room kept around the card on the shortest portrait screens.
constexpr float kMargin = 0.9f;

bool portrait(engine::Vec2 screen) {
    // A square screen or one without width counts as not portrait.
    return screen.x > 0.0f && screen.y > screen.x;
}

}  // namespace

TurnDeviceCard& TurnDeviceCard::create(engine::World& world) {
    namespace w = widgets;
    engine::GameObject& root = world.createObject(kObjectName);
    world.dontDestroyOnLoad(root);
    // The cover catches every tap: nothing behind it is for playing.
    engine::GameObject& shade =
        w::makeRect(root, kCoverName, palette::kCocoa, {}, engine::space::kCoverSize).gameObject();
    engine::GameObject& card =
        w::makeLargeTitledPanel(shade, kCardName, {0, 60}, kCardSize, "Turn your device").panel;
    w::makeImage(card, "Phone", "UI/phone_turn", {0, -120}, {720, 600}).raycastTarget = false;
    engine::Label& text = w::makeLabel(card, "Text", kText, kFontSize, {0, 390}, {1240, 260});
    text.setColor(palette::kCocoa);
    text.outlineWidth = 0.0f;
    // Starting hidden makes a first frame in portrait count as a turn, so a level already there
    // gets paused too.
    shade.setActive(false);
    auto& turn = root.addComponent<TurnDeviceCard>();
    turn.cover = shade.handle();
    return turn;
}

void TurnDeviceCard::start() {
    follow();
}

void TurnDeviceCard::update() {
    follow();
}

void TurnDeviceCard::follow() {
    engine::GameObject* shown = cover.get();
    if (!shown) {
        engine::log().error(std::string("TurnDeviceCard: no cover at ") + kObjectName + "/" +
                            kCoverName);
        // Disabling the component keeps the error from being logged every frame.
        setEnabled(false);
        return;
    }
    const engine::Vec2 screen = world().screenSize();
    const bool turned = portrait(screen);
    // This must be asked before setActive below, which overwrites the previous state; without it
    // the pause would be repeated every frame in portrait.
    if (turned && !shown->activeSelf()) {
        // Absent outside a level: only a level has play to pause.
        if (auto* level = world().findObjectOfType<RestaurantManager>()) level->PauseGame();
    }
    shown->setActive(turned);
    if (!turned) return;
    const engine::Vec2 area = engine::space::shownCanvasSize(screen);
    engine::setPixelRect(shown->transform(), {}, area);
    if (engine::GameObject* card = engine::require(*shown, kCardName)) {
        // The tighter side decides, and the card is never enlarged. An area 1080 wide and taller
        // than that gives 1080 / 1500 = 0.72, times 0.9 = 0.648.
        card->transform().setLocalScale(
            std::min(1.0f, kMargin * std::min(area.x / kCardSize.x, area.y / kCardSize.y)));
    }
}

}  // namespace game
