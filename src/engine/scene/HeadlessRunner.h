#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class World;

// Drives a world without a window: fixed frame times, and taps delivered through the same
// input path a real pointer takes.
class HeadlessRunner {
public:
    static constexpr float kDefaultFrameSeconds = 1.0f / 60.0f;

    // Thrown instead of running a frame once the stop check says so: the world is left
    // between two frames, whichever loop was driving it.
    class Stopped : public std::exception {
    public:
        const char* what() const noexcept override { return "the headless run was stopped"; }
    };
    // Asked before every frame of every runner (a quit signal); nullptr for none.
    static void setStopCheck(bool (*stopRequested)()) { stopCheck_ = stopRequested; }

    explicit HeadlessRunner(World& world, float frameSeconds = kDefaultFrameSeconds)
        : world_(world), frameSeconds_(frameSeconds) {}

    void frames(int count);
    // As many frames as it takes to cover `seconds`.
    void seconds(double seconds);

    // Presses and releases at the centre of the object at `path` ("Root/child"), one frame
    // each. True when the object (or one of its children) was the top-most target there.
    bool tap(std::string_view path);
    bool tap(GameObject& object);
    void tapAt(Vec2 canvasPixels);

    float frameSeconds() const { return frameSeconds_; }

private:
    static inline bool (*stopCheck_)() = nullptr;

    World& world_;
    float frameSeconds_;
};

// The centre of an object's rectangle, in canvas pixels.
Vec2 canvasCentreOf(const GameObject& object);

}  // namespace engine
