#include "game/customers/OrderPopup.h"

#include "engine/core/World.h"

namespace game {

void OrderPopup::SetDone(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= listFood.size()) return;
    engine::Image* image = listFood[static_cast<std::size_t>(id)].get();
    if (!image) return;
    image->setSprite(kDonePicture);
    image->setNativeSize();
    engine::GameObject& tick = image->gameObject();
    engine::TweenManager& tweens = world().tweens();
    // The shrink is chained on the pop; a tween dies with its object, so a tick removed
    // meanwhile simply stops.
    tweens.scale(tick, {1.2f, 1.2f}, 0.4f)
        .setEase(engine::Ease::InBack)
        .setOnComplete([&tweens, tick = tick.handle()] {
            if (engine::GameObject* t = tick.get()) {
                tweens.scale(*t, {0.0f, 0.0f}, 1.5f).setEase(engine::Ease::InBack);
            }
        });
}

}  // namespace game
