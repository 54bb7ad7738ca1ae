#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class World;
}

namespace game {

// A small banner over every scene while the save store is not saving, gone once it saves
// again. It lives on a persistent object and looks at the store twice a second on real time,
// so that it also follows the store while the game is paused.
class SaveNotice : public engine::Component {
public:
    static constexpr const char* kObjectName = "SaveNotice";
    static constexpr const char* kBannerName = "Banner";
    static constexpr const char* kText = "Your progress can't be saved right now";
    static constexpr float kPollSeconds = 0.5f;

    // The persistent object with its banner, hidden until the first look at the store.
    static SaveNotice& create(engine::World& world);

    engine::Handle<engine::GameObject> banner;

protected:
    void start() override;
    void update() override;

private:
    void follow();

    float sinceLook_ = 0.0f;
};

}  // namespace game
