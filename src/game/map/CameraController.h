#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

// Fits the map's scroll view to the part of the canvas the screen shows (up to what the
// strip's art covers), so a wider or taller screen sees more of the map.
class CameraController : public engine::Component {
public:
    engine::Handle<engine::GameObject> ScrollView;
    // The screen size, in pixels, at the last fit.
    engine::Vec2 lastScreenSize;

    void resizeScreen();

protected:
    void start() override;
    void update() override;
};

}  // namespace game
