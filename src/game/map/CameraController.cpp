#include "game/map/CameraController.h"

#include "engine/core/World.h"

namespace game {
namespace {

constexpr float kDesignAspect = 1.7777778f;  // 16:9

}  // namespace

void CameraController::start() {
    lastScreenWidth = world().screenSize().x;
    resizeScreen();
}

void CameraController::update() {
    const float width = world().screenSize().x;
    if (width == lastScreenWidth) return;
    lastScreenWidth = width;
    resizeScreen();
}

void CameraController::onDestroy() {
    world().setViewport({});
}

void CameraController::resizeScreen() {
    const engine::Vec2 screen = world().screenSize();
    if (screen.y <= 0.0f) return;  // a minimised window has no shape to fit
    const float a = (screen.x / screen.y) / kDesignAspect;
    if (a < 1.0f) return;
    const float width = 1.0f / a;
    world().setViewport({(1.0f - width) * 0.5f, 0.0f, width, 1.0f});
}

}  // namespace game
