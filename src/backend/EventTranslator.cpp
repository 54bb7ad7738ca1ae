/*
 * Turns SDL events into the few inputs the game knows and hands those meant for the world on to
 * it. translate() sorts events by type and leaves windows, keys and fingers to helpers; an event
 * without meaning gives the empty variant. The translator keeps state between calls: the fingers
 * now touching, and the focus, minimised and background flags from which one paused state is
 * worked out. Every event must therefore pass through the same translator, in order.
 */
#include "backend/EventTranslator.h"

#include <algorithm>

#include "backend/Overloaded.h"
#include "engine/core/World.h"

namespace backend {
namespace {

using Phase = engine::PointerEvent::Phase;

engine::Vec2 point(Sint32 x, Sint32 y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

// The generic last handler takes the empty input, quit and fullscreen. It would also swallow a
// newly added kind of input without a compile error, so such a kind needs its own handler here.
void sendToWorld(const WindowInput& input, engine::World& world) {
    std::visit(
        Overloaded{
            [&](const PointerInput& p) { world.input().pushPointer(p.phase, p.canvas, p.pointer); },
            [&](const KeyInput& k) { world.input().pushKey(k.key); },
            [&](const PauseChange& c) { world.sendApplicationPause(c.paused); },
            [](const auto&) {},
        },
        input);
}

WindowInput EventTranslator::translate(const SDL_Event& event, const Letterbox& letterbox,
                                       engine::Vec2 windowSize) {
    switch (event.type) {
        case SDL_QUIT:
            return QuitRequest{};
        case SDL_WINDOWEVENT:
            return translateWindow(event.window);
        case SDL_APP_TERMINATING:
            return QuitRequest{};
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            // Both background events set the flag; the second finds nothing changed and gives no
            // input.
            inBackground_ = event.type != SDL_APP_DIDENTERFOREGROUND;
            return pauseIfChanged();
        case SDL_KEYDOWN:
            return translateKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them are dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return {};
            return PointerInput{
                event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                letterbox.windowToCanvas(point(event.button.x, event.button.y), windowSize), 0};
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, so hovering sends nothing.
            if (event.motion.which == SDL_TOUCH_MOUSEID ||
                (event.motion.state & SDL_BUTTON_LMASK) == 0)
                return {};
            // Mouse positions are in window points and need the window size to reach the canvas;
            // fingers go through output pixels instead.
            return PointerInput{
                Phase::Move,
                letterbox.windowToCanvas(point(event.motion.x, event.motion.y), windowSize), 0};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return translateFinger(event.tfinger, letterbox);
        default:
            return {};
    }
}

WindowInput EventTranslator::translateWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return QuitRequest{};
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            return pauseIfChanged();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Maximising also shows the window again, so it clears the flag just as restoring
            // does.
            minimised_ = event.event == SDL_WINDOWEVENT_MINIMIZED;
            return pauseIfChanged();
        default:
            return {};
    }
}

WindowInput EventTranslator::translateKey(const SDL_KeyboardEvent& event) const {
    // A held key acts once, so holding F11 does not keep toggling fullscreen.
    if (event.repeat) return {};
    if (event.keysym.scancode == SDL_SCANCODE_AC_BACK) return KeyInput{engine::Key::Back};
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
            return KeyInput{engine::Key::Escape};
        case SDLK_F11:
            return FullscreenToggle{};
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Enter alone means nothing here; with either Alt key it toggles fullscreen.
            if (event.keysym.mod & KMOD_ALT) return FullscreenToggle{};
            return {};
        default:
            return {};
    }
}

WindowInput EventTranslator::translateFinger(const SDL_TouchFingerEvent& event,
                                             const Letterbox& letterbox) {
    // Finger positions are 0..1 across the window, whatever its pixel density.
    const engine::Vec2 canvas =
        letterbox.toCanvas({event.x * static_cast<float>(letterbox.outputWidth()),
                            event.y * static_cast<float>(letterbox.outputHeight())});
    auto finger = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.id == event.fingerId; });
    if (event.type == SDL_FINGERDOWN) {
        // A finger id that goes down again without an up loses its old entry first, so each id has
        // one entry and its number is free again.
        if (finger != fingers_.end()) fingers_.erase(finger);
        int pointer = 1;
        // With pointers 1 and 3 in use, 1 is taken and 2 is free, so the new finger becomes 2.
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const Finger& f) { return f.pointer == pointer; })) {
            ++pointer;
        }
        fingers_.push_back({event.fingerId, pointer});
        return PointerInput{Phase::Down, canvas, pointer};
    }
    // Motion or lift of a finger whose touch was not seen is dropped.
    if (finger == fingers_.end()) return {};
    // Copied, because erasing the entry below invalidates `finger`.
    const int pointer = finger->pointer;
    if (event.type == SDL_FINGERMOTION) return PointerInput{Phase::Move, canvas, pointer};
    fingers_.erase(finger);
    return PointerInput{Phase::Up, canvas, pointer};
}

// Any one of the three reasons pauses, and all must be gone to resume. Losing focus and then being
// minimised gives one pause; being restored while still unfocused gives nothing, and regaining
// focus then gives the resume.
WindowInput EventTranslator::pauseIfChanged() {
    const bool paused = !focused_ || minimised_ || inBackground_;
    if (paused == paused_) return {};
    paused_ = paused;
    return PauseChange{paused};
}

}  // namespace backend
