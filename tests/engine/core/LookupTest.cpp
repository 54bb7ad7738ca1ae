/*
 * Checks the lookups that explain themselves when they find nothing: they return null and log an
 * error saying how far the path led and what was there instead. The fixture builds a Canvas with a
 * TopBar that holds Coins and Stars, and the tests compare the newest log entry with the expected
 * text. The last test checks that using a handle to a destroyed component ends the process with a
 * message naming the type.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Lookups.h"

namespace {

using engine::GameObject;

class LookupTest : public testing::Test {
protected:
    engine::World world;
    GameObject& canvas = world.createObject("Canvas");
    GameObject& bar = world.createObject("TopBar", &canvas);

    LookupTest() {
        world.createObject("Coins", &bar).addComponent<engine::Image>();
        world.createObject("Stars", &bar);
        canvas.setTag("Canvas");
        world.step(0.016f);
        // The log is shared by the whole process, so lines from setup or an earlier test would
        // upset the check that it is empty.
        engine::log().clear();
    }

    // Gives an empty string when nothing was logged, so a missing message fails the comparison
    // instead of reading from an empty list.
    std::string lastError() const {
        const auto& entries = engine::log().entries();
        return entries.empty() ? std::string{} : entries.back().text;
    }
};

TEST_F(LookupTest, PresentObjectsAndComponentsAreFoundWithoutALogLine) {
    EXPECT_EQ(engine::require(canvas, "TopBar/Coins"), world.find("Canvas/TopBar/Coins"));
    EXPECT_NE(engine::require<engine::Image>(canvas, "TopBar/Coins"), nullptr);
    EXPECT_EQ(engine::require(world, "Canvas/TopBar"), &bar);
    EXPECT_EQ(engine::requireWithTag(world, "Canvas"), &canvas);
    EXPECT_TRUE(engine::log().entries().empty());
}

TEST_F(LookupTest, AMissingChildNamesThePathAskedForAndWhatTheParentHas) {
    // The path breaks at Coinz, so the message lists the children of TopBar, the last object
    // reached, and leaves Icon unexamined.
    EXPECT_EQ(engine::require(canvas, "TopBar/Coinz/Icon"), nullptr);
    EXPECT_EQ(lastError(),
              "Missing object \"Canvas/TopBar/Coinz/Icon\": \"Canvas/TopBar\" has \"Coins\", "
              "\"Stars\"");
    EXPECT_EQ(engine::require(world, "Canvas/TopBar/Stars/Star1"), nullptr);
    EXPECT_EQ(
        lastError(),
        "Missing object \"Canvas/TopBar/Stars/Star1\": \"Canvas/TopBar/Stars\" has no children");
    EXPECT_EQ(engine::require(world, "Popup/Close"), nullptr);
    EXPECT_EQ(lastError(),
              "Missing object \"Popup/Close\": the live scenes have no root \"Popup\"");
    EXPECT_EQ(engine::requireWithTag(world, "mainCharacter"), nullptr);
    EXPECT_EQ(lastError(),
              "Missing object tagged \"mainCharacter\": no active object has that tag");
    for (const auto& entry : engine::log().entries())
        EXPECT_EQ(entry.level, engine::LogLevel::Error);
}

TEST_F(LookupTest, AMissingComponentNamesItsTypeAndTheObject) {
    EXPECT_EQ(engine::require<engine::Label>(canvas, "TopBar/Coins"), nullptr);
    EXPECT_EQ(lastError(), "Missing component engine::Label on \"Canvas/TopBar/Coins\"");
}

TEST_F(LookupTest, ALongListOfChildrenIsCut) {
    // With Coins and Stars the bar has 22 children; "10 more" therefore means that twelve are
    // named.
    for (int i = 0; i < 20; ++i) world.createObject("Slot" + std::to_string(i), &bar);
    engine::require(bar, "Slot99");
    EXPECT_NE(lastError().find("and 10 more"), std::string::npos) << lastError();
}

using HandleDeathTest = LookupTest;

TEST_F(HandleDeathTest, ArrowOnADeadHandleStopsNamingTheType) {
#ifdef NDEBUG
    GTEST_SKIP() << "dead handles are checked in Debug and sanitizer builds only";
#else
    // This style starts the test binary anew for the child process, so threads of the parent
    // cannot disturb it as they might after a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine::Handle<engine::Image> handle =
        testing_support::mustGet<engine::Image>(canvas, "TopBar/Coins").handleAs<engine::Image>();
    world.destroy(testing_support::mustFind(world, "Canvas/TopBar/Coins"));
    // Destroying only marks the object; the handle goes dead when the frame ends.
    world.step(0.016f);
    EXPECT_DEATH(handle->setFillAmount(0.5f), "Handle<engine::Image>.*check get\\(\\) first");
#endif
}

}  // namespace
