/*
 * Checks how the translator turns SDL events into pointer, key, fullscreen, pause and quit inputs.
 * The small builders below make zeroed SDL events with just the fields a test needs, and the
 * fixture feeds them to one translator together with the output letterbox and the window size. The
 * translator remembers fingers that are down and the reasons for being paused, so the order of
 * events within a test matters. A result is a variant, and std::monostate means that the event is
 * ignored.
 */
#include <gtest/gtest.h>

#include <optional>

#include "backend/EventTranslator.h"

using backend::EventTranslator;
using backend::Letterbox;
using backend::PointerInput;
using engine::PointerEvent;
using engine::Vec2;

namespace {

// Positions are in window units, not output pixels. The default `which` stands for a real mouse;
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made up from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// `buttons` is the mask of buttons held during the motion, such as SDL_BUTTON_LMASK; 0 is a hover.
SDL_Event mouseMotion(int x, int y, Uint32 buttons) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = buttons;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse's window units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A fresh key press by default; a non-zero `repeat` marks one that the system repeats while the
// key is held.
SDL_Event key(SDL_Keycode sym, SDL_Scancode code = SDL_SCANCODE_UNKNOWN, Uint16 mod = KMOD_NONE,
              Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

struct EventTranslatorTest : testing::Test {
    // Googletest builds a new fixture for each test, so no finger or pause state carries over from
    // one test to the next.
    EventTranslator translator;
    // A 1280x720 window on a 2x display, unless a test says otherwise.
    Letterbox output{2560, 1440};
    // Mouse events come in these units while the letterbox works in output pixels, so the
    // translator needs both to place a click.
    Vec2 windowSize{1280, 720};

    backend::WindowInput translate(const SDL_Event& e) {
        return translator.translate(e, output, windowSize);
    }

    // Expects a pointer input. A mismatch fails the test but still returns a default PointerInput,
    // since a fatal assertion cannot be used in a function that returns a value.
    PointerInput pointer(const SDL_Event& e) {
        const auto result = translate(e);
        EXPECT_TRUE(std::holds_alternative<PointerInput>(result));
        return std::holds_alternative<PointerInput>(result) ? std::get<PointerInput>(result)
                                                            : PointerInput{};
    }

    // The new pause state if the event changed it, or nullopt if it did not; callers must tell
    // nullopt from false, which means resumed.
    std::optional<bool> pause(SDL_WindowEventID id) {
        const auto result = translate(window(id));
        if (const auto* change = std::get_if<backend::PauseChange>(&result)) return change->paused;
        return std::nullopt;
    }
};

TEST_F(EventTranslatorTest, LeftMouseButtonIsPointerZeroInCanvasPixels) {
    // 640 of 1280 is half the width, and half of the 1920-wide canvas is 960; likewise 360 of 720
    // gives 540.
    const PointerInput down = pointer(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));
    EXPECT_EQ(down.phase, PointerEvent::Phase::Down);
    EXPECT_EQ(down.canvas, (Vec2{960, 540}));
    EXPECT_EQ(down.pointer, 0);

    const PointerInput drag = pointer(mouseMotion(320, 180, SDL_BUTTON_LMASK));
    EXPECT_EQ(drag.phase, PointerEvent::Phase::Move);
    EXPECT_EQ(drag.canvas, (Vec2{480, 270}));
    EXPECT_EQ(pointer(mouseButton(SDL_MOUSEBUTTONUP, 0, 0)).phase, PointerEvent::Phase::Up);

    // Hovering, other buttons and SDL's mouse copies of touches mean nothing.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(translate(mouseMotion(10, 10, 0))));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT))));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID))));
}

TEST_F(EventTranslatorTest, FingersTakeTheLowestFreePointerNumberAndMapAcrossTheBars) {
    output = Letterbox(1024, 768);  // 4:3: 96-pixel bars above and below
    windowSize = {1024, 768};
    // 0.125 of 768 is output row 96, just where the upper bar ends, so it maps to canvas y 0.
    const PointerInput first = pointer(finger(SDL_FINGERDOWN, 71, 0.5f, 0.125f));
    EXPECT_EQ(first.pointer, 1);
    EXPECT_NEAR(first.canvas.x, 960, 1e-3f);
    EXPECT_NEAR(first.canvas.y, 0, 1e-3f);
    EXPECT_EQ(pointer(finger(SDL_FINGERDOWN, 99, 0.1f, 0.5f)).pointer, 2);

    const PointerInput moved = pointer(finger(SDL_FINGERMOTION, 71, 0.5f, 0.5f));
    EXPECT_EQ(moved.phase, PointerEvent::Phase::Move);
    EXPECT_EQ(moved.pointer, 1);
    EXPECT_NEAR(moved.canvas.y, 540, 1e-3f);
    const PointerInput lifted = pointer(finger(SDL_FINGERUP, 71, 0.5f, 0.5f));
    EXPECT_EQ(lifted.phase, PointerEvent::Phase::Up);
    EXPECT_EQ(lifted.pointer, 1);

    // Finger 99 still holds number 2 here, so the new finger gets 1, which finger 71 gave up when
    // it lifted.
    EXPECT_EQ(pointer(finger(SDL_FINGERDOWN, 5, 0.2f, 0.2f)).pointer, 1)
        << "the freed number is reused";
    EXPECT_EQ(pointer(finger(SDL_FINGERUP, 99, 0.1f, 0.5f)).pointer, 2);
    EXPECT_TRUE(
        std::holds_alternative<std::monostate>(translate(finger(SDL_FINGERMOTION, 1234, 0, 0))))
        << "a finger that never came down";
}

TEST_F(EventTranslatorTest, KeysForBackAndFullscreen) {
    auto keyOf = [&](const SDL_Event& e) {
        const auto result = translate(e);
        const auto* k = std::get_if<backend::KeyInput>(&result);
        return k ? std::optional(k->key) : std::nullopt;
    };
    // The scancode is left unknown here, so Escape has to be recognised from its keycode alone.
    EXPECT_EQ(keyOf(key(SDLK_ESCAPE)), engine::Key::Escape);
    EXPECT_EQ(keyOf(key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK)), engine::Key::Back);
    EXPECT_EQ(keyOf(key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, 1)), std::nullopt)
        << "auto-repeat";

    auto toggles = [&](const SDL_Event& e) {
        return std::holds_alternative<backend::FullscreenToggle>(translate(e));
    };
    EXPECT_TRUE(toggles(key(SDLK_F11)));
    EXPECT_TRUE(toggles(key(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT)));
    EXPECT_FALSE(toggles(key(SDLK_RETURN)));
}

TEST_F(EventTranslatorTest, PausesOnceWhileUnfocusedMinimisedOrInTheBackground) {
    // Lost focus and minimising are separate reasons to pause. Focus coming back removes only the
    // first, so the pause ends at RESTORED, and a second RESTORED has nothing left to change.
    EXPECT_EQ(pause(SDL_WINDOWEVENT_FOCUS_LOST), true);
    EXPECT_EQ(pause(SDL_WINDOWEVENT_MINIMIZED), std::nullopt) << "already paused";
    EXPECT_EQ(pause(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt) << "still minimised";
    EXPECT_EQ(pause(SDL_WINDOWEVENT_RESTORED), false);
    EXPECT_EQ(pause(SDL_WINDOWEVENT_RESTORED), std::nullopt);

    // A system that skips the warning still sends the app to the background.
    for (const Uint32 away : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND}) {
        SDL_Event background{};
        background.type = away;
        const auto gone = translate(background);
        ASSERT_TRUE(std::holds_alternative<backend::PauseChange>(gone)) << away;
        EXPECT_TRUE(std::get<backend::PauseChange>(gone).paused);
        // Coming back to the foreground also resets the state for the next round; still paused,
        // the second background event would report no change.
        background.type = SDL_APP_DIDENTERFOREGROUND;
        const auto back = translate(background);
        ASSERT_TRUE(std::holds_alternative<backend::PauseChange>(back));
        EXPECT_FALSE(std::get<backend::PauseChange>(back).paused);
    }
}

TEST_F(EventTranslatorTest, ClosingTheWindowQuits) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(std::holds_alternative<backend::QuitRequest>(translate(quit)));
    EXPECT_TRUE(
        std::holds_alternative<backend::QuitRequest>(translate(window(SDL_WINDOWEVENT_CLOSE))));
    SDL_Event ending{};
    ending.type = SDL_APP_TERMINATING;  // the system ends the app: it saves as at a close
    EXPECT_TRUE(std::holds_alternative<backend::QuitRequest>(translate(ending)));
}

}  // namespace
