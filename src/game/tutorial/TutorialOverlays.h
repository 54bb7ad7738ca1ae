#pragma once

namespace engine {
class GameObject;
}

namespace game {

class TutorialController;

// The tutorial of a scene, built under its canvas from the authored scripts: the controller
// with one overlay per step.
namespace tutorialOverlays {

inline constexpr const char* kObjectName = "Tutorial";

TutorialController& buildLevelTutorial(engine::GameObject& canvas, int restaurant, int level);
TutorialController& buildMapTutorial(engine::GameObject& canvas);
TutorialController& buildInteriorTutorial(engine::GameObject& canvas);

}  // namespace tutorialOverlays
}  // namespace game
