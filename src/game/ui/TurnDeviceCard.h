#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class World;
}

namespace game {

// Covers a portrait screen (taller than wide) with a card asking to turn the device, over every
// scene; the game would be a thin band there. A level in play pauses behind it, with its pause
// popup, as when the window loses focus; turning back leaves the popup for the player.
class TurnDeviceCard : public engine::Component {
public:
    static constexpr const char* kObjectName = "TurnDeviceCard";
    static constexpr const char* kCoverName = "Cover";
    static constexpr const char* kCardName = "Card";
    static constexpr const char* kText = "Turn your device sideways to keep playing";

    // The persistent object with its cover, hidden while the screen is landscape.
    static TurnDeviceCard& create(engine::World& world);

    engine::Handle<engine::GameObject> cover;

protected:
    void start() override;
    void update() override;

private:
    void follow();
};

}  // namespace game
