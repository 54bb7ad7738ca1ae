#pragma once

#include <optional>
#include <string_view>

namespace game {

// What a customer orders during a restaurant's tutorial levels: one named dish at a step and
// stage, sometimes with a small order, depending on the tutorial's current step.
struct TutorialOrder {
    std::string_view dish;
    int step = 1;
    int stage = 0;  // 0-based
    bool small = false;
};

// Nothing while the tutorial's step is beyond its scripted orders.
std::optional<TutorialOrder> tutorialOrder(int restaurant, int level, int tutorialStep);

}  // namespace game
