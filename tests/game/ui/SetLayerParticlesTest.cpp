/*
 * Checks that SetLayerParticles moves its object, within its parent, to the index that the parent
 * holds among its own siblings.
 */
#include <gtest/gtest.h>

#include "game/ui/SetLayerParticles.h"
#include "support/SceneTest.h"

namespace {

class SetLayerParticlesTest : public testing_support::SceneTest {};

TEST_F(SetLayerParticlesTest, TakesThePlaceItsParentHasAmongItsOwnSiblings) {
    engine::GameObject& canvas = world.createObject("Canvas");
    world.createObject("Under", &canvas);
    world.createObject("Between", &canvas);
    engine::GameObject& popup = world.createObject("Popup", &canvas);
    for (const char* name : {"Backdrop", "Card", "Buttons"}) world.createObject(name, &popup);
    engine::GameObject& sparkles = world.createObject("Sparkles", &popup);
    sparkles.addComponent<game::SetLayerParticles>();
    // Sparkles starts as the fourth child, index 3. Popup is third under Canvas, index 2, so one
    // frame later Sparkles sits at 2, before Buttons.
    ASSERT_EQ(sparkles.siblingIndex(), 3u);
    run.frames(1);
    EXPECT_EQ(sparkles.siblingIndex(), popup.siblingIndex());
    EXPECT_EQ(popup.child(2).name(), "Sparkles");
}

}  // namespace
