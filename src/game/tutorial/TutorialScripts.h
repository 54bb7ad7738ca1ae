#pragma once

#include <span>

#include "game/tutorial/TutorialStep.h"

namespace game {

// One authored step: what it points at, how it moves on, and what it says. Steps of a script
// are numbered on from the script's first step; each leads to the next, and the last (or one
// marked `ends`) finishes the tutorial.
struct StepScript {
    TutorialStep::Advance advance = TutorialStep::Advance::Tap;
    StepTarget target;
    const char* text = "";
    StepTarget marker{};           // a place to show faintly while the step points there
    bool releaseCustomer = false;  // the tap lets the next customer come
    bool ends = false;             // the tap finishes this tutorial
    bool resumeMark = false;       // passing it lets the tutorial pick up at the next step
    bool blocks = false;           // nothing but the target takes a tap meanwhile
    bool needsCustomer = false;    // taken once a customer has ordered
};

struct TutorialScript {
    int firstStep = 0;
    std::span<const StepScript> steps;
};

// The steps of a level's tutorial; no steps for a level without one.
TutorialScript levelTutorialScript(int restaurant, int level);
TutorialScript mapTutorialScript();
TutorialScript interiorTutorialScript();

}  // namespace game
