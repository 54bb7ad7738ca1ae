#include "game/map/CameraController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace game {
namespace {

// The canvas lands on whole output pixels: up to half a pixel more shows at an edge past it,
// which is this many canvas pixels on windows down to an eighth of the design size.
constexpr float kRoundingSlack = 8.0f;

}  // namespace

void CameraController::start() {
    lastScreenSize = world().screenSize();
    resizeScreen();
}

void CameraController::update() {
    const engine::Vec2 size = world().screenSize();
    if (size == lastScreenSize) return;
    lastScreenSize = size;
    resizeScreen();
}

void CameraController::resizeScreen() {
    engine::GameObject* view = ScrollView.get();
    if (!view) {
        engine::log().error("CameraController: no ScrollView on " + engine::pathOf(gameObject()));
        return;
    }
    engine::Vec2 shown = engine::space::shownCanvasSize(world().screenSize());
    // Only a side that goes past the canvas lands between whole pixels.
    if (shown.x > engine::space::kCanvasWidth) shown.x += kRoundingSlack;
    if (shown.y > engine::space::kCanvasHeight) shown.y += kRoundingSlack;
    const engine::Vec2 cover = engine::space::kCoverSize;
    engine::setPixelRect(view->transform(), {0, 0},
                         {std::min(shown.x, cover.x), std::min(shown.y, cover.y)});
    // The strip must cover the wider view at once, not at the next drag.
    if (auto* scroll = engine::requireComponent<engine::ScrollView>(*view)) {
        scroll->setNormalizedPosition(scroll->normalizedPosition());
    }
}

}  // namespace game
