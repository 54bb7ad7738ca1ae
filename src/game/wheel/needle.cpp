/*
 * Tracks which wheel segment lies under the needle and pays for it when a spin ends. The physics
 * step compares outlines in world space and keeps the result in currentObject; the spinner calls
 * checkNeedlePosition on a stop, which turns that name into a prize and a popup picture. The
 * segment object, the prize table entry and the reward picture must therefore share one name.
 */
#include "game/wheel/needle.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/progress/GlobalFunctions.h"
#include "game/wheel/WheelPrizes.h"
#include "game/wheel/spinner.h"

namespace game {

wheelGeometry::Outline WheelSegment::worldOutline() const {
    return wheelGeometry::transformed(outline, transform().worldMatrix());
}

void needle::fixedUpdate() {
    const spinner* wheel = _spinner.get();
    if (!wheel) return;
    const wheelGeometry::Outline trigger =
        wheelGeometry::transformed(outline, transform().worldMatrix());
    const engine::GameObject& disc = wheel->gameObject();
    for (std::size_t i = 0; i < disc.childCount(); ++i) {
        const engine::GameObject& child = disc.child(i);
        // Only the segments carry one; the wheel's other children are pictures.
        const auto* segment = child.getComponent<WheelSegment>();
        // With no overlap currentObject keeps its earlier value, so a needle in a gap still names
        // a segment.
        if (segment && wheelGeometry::overlap(trigger, segment->worldOutline())) {
            currentObject = child.name();
        }
    }
}

void needle::checkNeedlePosition() {
    spinner* wheel = _spinner.get();
    if (!wheel || !wheel->paid) return;
    if (const WheelPrize* prize = wheelPrize(currentObject)) payWheelPrize(world(), *prize);
    // Cleared before the popup is looked up, so a wheel without one still pays just once per spin.
    wheel->paid = false;
    engine::GameObject* popup = wheel->CongratsPopup.get();
    if (!popup) {
        engine::log().error("The fortune wheel " + engine::pathOf(wheel->gameObject()) +
                            " has no congratulation popup");
        return;
    }
    popup->setActive(true);
    GlobalFunctions::playEffect(world(), GlobalFunctions::kCollectGemSound);
    engine::GameObject* rewards = engine::require(*popup, spinner::kRewards);
    if (!rewards) return;
    for (std::size_t i = 0; i < rewards->childCount(); ++i) {
        engine::GameObject& picture = rewards->child(i);
        // Sets the others inactive too, which hides the picture of an earlier win.
        picture.setActive(picture.name() == currentObject);
    }
}

}  // namespace game
