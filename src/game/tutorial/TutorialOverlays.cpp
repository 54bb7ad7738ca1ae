/*
 * Turns an authored script into scene objects: a root with the controller and, under it, one
 * hidden overlay per step with its logic, tap handling and pictures. The public builders choose a
 * script and a kind, build() sets the controller's flags and numbers the steps, and buildStep()
 * files each overlay in the controller's Tutorial list under its number. Positions given here are
 * provisional, since TutorialStep finds the pieces by name and moves them to the target while the
 * step is shown.
 */
#include "game/tutorial/TutorialOverlays.h"

#include <string>

#include "engine/core/Space.h"
#include "engine/ui/Button.h"
#include "engine/ui/TapArea.h"
#include "game/tutorial/TutorialClick.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialScripts.h"
#include "game/ui/Palette.h"
#include "game/ui/WidgetFactory.h"

namespace game::tutorialOverlays {
namespace {

using engine::GameObject;
namespace w = widgets;

// TutorialStep's fingertip offset of (-12, 51) is measured on this size: half the height is 56, so
// the tip lies 5 pixels above the lower edge. Change the two together.
constexpr engine::Vec2 kHandSize{88, 112};
constexpr engine::Vec2 kBubbleSize{560, 140};
// Leaves 30 pixels of bubble at either side of the text and 15 above and below, before the label's
// shift of 2.
constexpr engine::Vec2 kTextSize{500, 110};
constexpr float kTextFont = 34.0f;
constexpr float kMarkerAlpha = 0.7f;

enum class Kind { Level, Map, Interior };

void buildStep(GameObject& overlays, TutorialController& controller, const StepScript& script,
               int number, bool last) {
    GameObject& overlay = w::makeNode(overlays, "Step" + std::to_string(number), {0, 0});
    auto& click = overlay.addComponent<TutorialClick>();
    click.showTutorialNumber = number + 1;
    // `ends` closes a tutorial in mid-script: map step 2 finishes the first visit although steps 3
    // to 6 follow in the same array.
    click.hideTutorial = last || script.ends;
    click.releaseNewCustomer = script.releaseCustomer;
    click.StartFromNextTutNumber = script.resumeMark;
    // A Wait step gets no catcher below, so it has to move on without a tap.
    click.AutoHide = script.advance == TutorialStep::Advance::Wait;
    auto& step = overlay.addComponent<TutorialStep>();
    step.advance = script.advance;
    step.target = script.target;
    step.marker = script.marker;
    step.needsCustomer = script.needsCustomer;
    step.cardLevels = script.cardLevels;

    if (script.blocks) {
        // Swallows taps everywhere but on the catcher drawn over it.
        GameObject& blocker = w::makeNode(overlay, "Blocker", {0, 0}, engine::space::kCoverSize);
        blocker.addComponent<engine::TapArea>();
    }
    if (!script.marker.name.empty()) {
        engine::Image& spot = w::makeImage(overlay, TutorialStep::kMarker,
                                           "Graphics/UI/tutorial_marker", {0, 0}, {150, 110});
        spot.raycastTarget = false;
        spot.setColor({1.0f, 1.0f, 1.0f, kMarkerAlpha});
    }
    // Only Tap steps need a catcher. For Collect the tap goes to the food itself, on which
    // TutorialStep puts a TutorialClick with this step's settings.
    if (script.advance == TutorialStep::Advance::Tap) {
        GameObject& catcher = w::makeNode(overlay, TutorialStep::kCatcher, {0, 0}, {100, 100});
        catcher.addComponent<engine::TapArea>();
        auto& pass = catcher.addComponent<TriggerClick>();
        catcher.addComponent<engine::Button>().addListener(
            [pass = pass.handleAs<TriggerClick>(), click = click.handleAs<TutorialClick>()] {
                // The real button acts first, then the tutorial moves on. The handles are resolved
                // at the tap, the second one only after the pass, so a component destroyed by the
                // button's action is skipped.
                if (TriggerClick* p = pass.get()) p->triggerTheClick();
                if (TutorialClick* c = click.get()) c->ShowHideTutorial();
            });
    }
    w::makeImage(overlay, TutorialStep::kHand, "Graphics/UI/hand", {0, 0}, kHandSize)
        .raycastTarget = false;
    engine::Image& bubble = w::makeImage(overlay, TutorialStep::kBubble,
                                         "Graphics/UI/tutorial_bubble", {0, 0}, kBubbleSize);
    bubble.raycastTarget = false;
    engine::Label& text = w::makeLabel(bubble.gameObject(), TutorialStep::kText, script.text,
                                       kTextFont, {0, -2}, kTextSize);
    text.setColor(palette::kCocoa);
    text.outlineWidth = 0.0f;
    text.wrap = true;
    text.raycastTarget = false;
    // Stays hidden until ActiveTutorial() shows it. The step takes its customer count when
    // enabled, so being up earlier would give it the wrong starting count.
    overlay.setActive(false);

    auto& steps = controller.Tutorial;
    // The list is indexed by step number, not by position in the script. A script that starts at
    // 15 first grows it to 16 and leaves 0 to 14 as empty handles, which ActiveTutorial() skips.
    if (static_cast<int>(steps.size()) <= number)
        steps.resize(static_cast<std::size_t>(number) + 1);
    steps[static_cast<std::size_t>(number)] = overlay.handle();
}

TutorialController& build(GameObject& canvas, const TutorialScript& script, Kind kind) {
    GameObject& root = w::makeNode(canvas, kObjectName, {0, 0});
    auto& controller = root.addComponent<TutorialController>();
    controller.MapTutorial = kind == Kind::Map;
    controller.InteriorTutorial = kind == Kind::Interior;
    // An empty script gives a controller with an empty list; for a level without a tutorial,
    // initGameTutorial() then switches it off.
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
        buildStep(root, controller, script.steps[i], script.firstStep + static_cast<int>(i),
                  i + 1 == script.steps.size());
    }
    return controller;
}

}  // namespace

TutorialController& buildLevelTutorial(GameObject& canvas, int restaurant, int level) {
    const TutorialScript script = levelTutorialScript(restaurant, level);
    TutorialController& controller = build(canvas, script, Kind::Level);
    // The chef raises a hand as the first step comes up.
    if (!script.steps.empty()) {
        // Needs the check above: without steps the list is empty and even index 0 is out of range.
        controller.Tutorial[static_cast<std::size_t>(script.firstStep)]
            ->addComponent<TutorialCharacterController>();
    }
    return controller;
}

TutorialController& buildMapTutorial(GameObject& canvas) {
    return build(canvas, mapTutorialScript(), Kind::Map);
}

TutorialController& buildInteriorTutorial(GameObject& canvas) {
    return build(canvas, interiorTutorialScript(), Kind::Interior);
}

}  // namespace game::tutorialOverlays
