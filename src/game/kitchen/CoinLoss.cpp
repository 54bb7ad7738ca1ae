/*
 * Places a "-N" label on the canvas and starts two tweens on it, a rise and a fade, that end
 * together.
 */
#include "game/kitchen/CoinLoss.h"

#include <string>

#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/ui/Label.h"
#include "game/core/SceneNames.h"

namespace game::coinLoss {
namespace {

constexpr float kRisePixels = 90.0f;
constexpr float kFadeAfter = 0.5f;

}  // namespace

engine::GameObject* show(engine::World& world, engine::Vec2 at, int coins) {
    engine::GameObject* canvas = engine::requireWithTag(world, names::canvas);
    if (!canvas) return nullptr;
    engine::GameObject& loss = world.instantiate(kTemplate, canvas);
    loss.transform().setPosition(at);
    if (auto* amount = engine::requireComponent<engine::Label>(loss)) {
        amount->text = "-" + std::to_string(coins);
    }
    world.tweens()
        .move(loss, at + engine::Vec2{0.0f, engine::space::pixels(kRisePixels)}, kSeconds)
        .setEase(engine::Ease::OutQuad);
    // The fade waits 0.5 seconds and lasts 1.2 - 0.5 = 0.7, so the label stays fully readable at
    // first and vanishes just as the rise stops.
    world.tweens().fade(loss, 0.0f, kSeconds - kFadeAfter).setDelay(kFadeAfter);
    return &loss;
}

}  // namespace game::coinLoss
