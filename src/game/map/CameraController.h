#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps the map's picture 16:9 on screens wider than that, with bars left and right; a
// narrower screen keeps the viewport it has.
class CameraController : public engine::Component {
public:
    // The screen width, in pixels, at the last fit.
    float lastScreenWidth = 0.0f;

    void resizeScreen();

protected:
    void start() override;
    void update() override;
    // The viewport is the scene's camera's: the next scene starts with the whole output.
    void onDestroy() override;
};

}  // namespace game
