#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/Recorder.h"

namespace {

// A world given another's time state steps on exactly as that one: the same clocks and the
// same fixed steps a frame, the backlog and the time scale carried over.
TEST(TimeState, AWorldGivenAnothersTimeStepsOnAsItDoes) {
    std::vector<std::string> journal;
    engine::World original;
    engine::World copy;
    auto& first =
        original.createObject("Steps").addComponent<testing_support::Recorder>(journal, "original");
    auto& second =
        copy.createObject("Steps").addComponent<testing_support::Recorder>(journal, "copy");
    copy.step(0.0f);  // its component starts
    for (const float delta : {0.013f, 0.031f, 0.0071f}) original.step(delta);
    original.time().setTimeScale(0.5f);

    copy.time().restore(original.time().state());
    EXPECT_EQ(copy.time().state(), original.time().state());
    first.fixedSteps = 0;
    second.fixedSteps = 0;
    for (const float delta : {0.019f, 0.0205f, 0.016f, 0.05f, 0.0151f}) {
        original.step(delta);
        copy.step(delta);
        EXPECT_EQ(second.fixedSteps, first.fixedSteps) << delta;
        EXPECT_EQ(copy.time().time(), original.time().time()) << delta;
    }
    EXPECT_GT(first.fixedSteps, 0);
    EXPECT_EQ(copy.time().state(), original.time().state());
}

}  // namespace
