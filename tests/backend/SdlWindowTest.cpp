// The window on SDL's dummy video driver: no display needed.
#include <gtest/gtest.h>

#include "backend/SdlWindow.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"

namespace {

// Counts clicks and records each pause change in order, so a repeated pause would show up as a
// second entry.
struct Tappable : engine::Component, engine::RaycastTarget, engine::PointerHandler {
    int clicks = 0;
    std::vector<bool> pauses;
    bool catchesPointer() const override { return true; }
    void onPointerClick(const engine::PointerEvent&) override { ++clicks; }
    void onApplicationPause(bool paused) override { pauses.push_back(paused); }
};

struct SdlWindowTest : testing::Test {
    // The hint must be set before a test builds its window, since SDL chooses the video driver
    // when video starts.
    void SetUp() override { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }
    void TearDown() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

    // SDL_PushEvent returns 1 only when the event was queued; 0 means it was filtered out. A
    // failed ASSERT here leaves just this helper, and the test itself carries on.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void pushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    static void pushWindow(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        push(e);
    }
};

TEST_F(SdlWindowTest, HandsPointerAndPauseEventsToTheWorldUntilClosed) {
    backend::SdlWindow window(backend::AssetRoot(BRASOVA_SOURCE_ASSETS), "Brasova test");
    engine::World world;
    engine::GameObject& target = world.createObject("Target");
    target.transform().setSize({2, 2});
    Tappable& tappable = target.addComponent<Tappable>();
    engine::HeadlessRunner run(world);
    // Gives the world one frame with the target in it before any pointer event arrives.
    run.frames(1);

    // The window opens at 1280x720; its middle is the middle of the canvas, where the
    // target sits.
    pushMouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    pushMouse(SDL_MOUSEBUTTONUP, 640, 360);
    // Losing focus and being minimised both reach the same pump, yet the target must be told of
    // just one pause.
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    // Going to the background does not end the program: pumpEvents returns false only further
    // down, after SDL_QUIT.
    EXPECT_TRUE(window.pumpEvents(world));
    run.frames(1);
    EXPECT_EQ(tappable.clicks, 1);
    EXPECT_EQ(tappable.pauses, std::vector<bool>{true})
        << "one pause for one trip to the background";

    window.present(engine::DrawList{});
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(window.pumpEvents(world));
}

}  // namespace
