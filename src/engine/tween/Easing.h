#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    // Shoots towards the target and shakes back to the start: ends where it began.
    Punch,
};

// Eased progress for t in [0, 1]; every ease maps 0 to 0 and 1 to 1, except Punch (1 to 0).
float ease(Ease kind, float t);

}  // namespace engine
