/*
 * Checks a countdown ring: its two-digit seconds, the object it shows when time is out, and the
 * health that drains into the bar. The fixture replaces the world's clock with a manual one, so
 * time moves only when a test advances it, and the ring sees the change on the next frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/wheel/CircleHealth.h"

namespace {

using namespace std::chrono_literals;

// A 30-second ring that starts full at 60 of 60, on a clock the test moves a second a frame.
class CircleHealthTest : public testing::Test {
protected:
    engine::World world;
    engine::HeadlessRunner run{world};
    engine::ManualClock* clock = nullptr;
    game::CircleHealth* ring = nullptr;
    engine::Label* secs = nullptr;
    engine::Image* bar = nullptr;
    engine::GameObject* timeUp = nullptr;

    void SetUp() override {
        auto owned = std::make_unique<engine::ManualClock>(
            std::chrono::sys_days{std::chrono::year{2027} / 5 / 1} + 8h);
        // The pointer is taken before the move, which leaves `owned` empty. The world then owns
        // the clock, so this one must not be deleted.
        clock = owned.get();
        world.setClock(std::move(owned));
        engine::GameObject& object = world.createObject("Ring");
        ring = &object.addComponent<game::CircleHealth>();
        bar = &world.createObject("Bar", &object).addComponent<engine::Image>();
        secs = &world.createObject("Secs", &object).addComponent<engine::Label>();
        timeUp = &world.createObject("TimeUp", &object);
        // The fields are filled before the first frame runs, so the ring starts from them.
        ring->bar = bar->handleAs<engine::Image>();
        ring->Secs = secs->handleAs<engine::Label>();
        ring->image = timeUp->handle();
        ring->health = 60;
        ring->Divident = 60;
        ring->secsDefine = 30;
        run.frames(1);
    }

    // Moves the clock on by `seconds`, one frame per second.
    void secondsPass(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock->advance(1s);
            run.frames(1);
        }
    }
};

TEST_F(CircleHealthTest, CountsTheSecondsDownAndShowsTheEndOnceTheyRunOut) {
    EXPECT_FALSE(timeUp->activeSelf());
    // 30 - 21 leaves 9, shown with a leading zero.
    secondsPass(21);
    EXPECT_EQ(secs->text, "09");
    secondsPass(8);
    EXPECT_EQ(secs->text, "01");
    secondsPass(1);
    EXPECT_EQ(secs->text, "00");
    EXPECT_FALSE(timeUp->activeSelf()) << "at 0 the countdown has just ended";
    // The 31st second takes the countdown to -1: the label holds at 00, and only now does the end
    // show.
    secondsPass(1);
    EXPECT_EQ(secs->text, "00") << "never a negative second";
    EXPECT_TRUE(timeUp->activeSelf());
}

TEST_F(CircleHealthTest, DrainsOnceForEachSecondOfTheFirstMinuteOnly) {
    secondsPass(10);
    EXPECT_FLOAT_EQ(ring->health, 50);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 50.0f / 60.0f);
    // A frame that sees several seconds at once takes one off only.
    clock->advance(5s);
    run.frames(1);
    EXPECT_FLOAT_EQ(ring->health, 49);
    // The jump brought the time to 15 seconds for 11 points. 44 more reach second 59 and health 49
    // - 44 = 5.
    secondsPass(44);
    EXPECT_FLOAT_EQ(ring->health, 5) << "the 59th second";
    // Second 89: health is left over, so it is the time passed, not an empty ring, that ends the
    // drain.
    secondsPass(30);
    EXPECT_FLOAT_EQ(ring->health, 5) << "after the first minute it stays";
}

}  // namespace
