#pragma once

#include <SDL.h>

#include <variant>
#include <vector>

#include "backend/Letterbox.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

namespace engine {
class World;
}

namespace backend {

struct PointerInput {
    engine::PointerEvent::Phase phase;
    engine::Vec2 canvas;
    int pointer;
};
struct KeyInput {
    engine::Key key;
};
// The game went to the background (paused) or came back.
struct PauseChange {
    bool paused;
};
struct QuitRequest {};
struct FullscreenToggle {};

using WindowInput = std::variant<std::monostate, PointerInput, KeyInput, PauseChange, QuitRequest,
                                 FullscreenToggle>;

// Gives the world what is meant for it: pointers, keys and pause changes. Quitting and the
// fullscreen key belong to the window.
void sendToWorld(const WindowInput& input, engine::World& world);

// What an SDL event means to the game. The mouse is pointer 0; each finger on the screen
// gets the lowest free pointer number from 1 while it touches.
class EventTranslator {
public:
    // `windowSize` in screen points; the letterbox maps the renderer's output pixels.
    WindowInput translate(const SDL_Event& event, const Letterbox& letterbox,
                          engine::Vec2 windowSize);

private:
    WindowInput translateWindow(const SDL_WindowEvent& event);
    WindowInput translateKey(const SDL_KeyboardEvent& event) const;
    WindowInput translateFinger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox);
    // A change of the paused state, or nothing when it stays the same.
    WindowInput pauseIfChanged();

    struct Finger {
        SDL_FingerID id;
        int pointer;
    };
    std::vector<Finger> fingers_;
    bool focused_ = true;
    bool minimised_ = false;
    bool inBackground_ = false;
    bool paused_ = false;
};

}  // namespace backend
