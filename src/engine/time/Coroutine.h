#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using CoroutineId = std::uint64_t;

// What a suspended coroutine waits for. Amounts are relative until the runner anchors them
// to the clock at the moment of suspension.
struct WaitCondition {
    enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Frames, Until };
    Kind kind = Kind::NextFrame;
    double amount = 0.0;  // seconds, or frames
    std::function<bool()> predicate;
};

// A routine that spreads over several frames: `co_await WaitForSeconds{1.5f};`.
// Owned by the world's coroutine runner once started.
class Coroutine {
public:
    struct promise_type {
        WaitCondition wait;
        std::exception_ptr error;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    void resume() { handle_.resume(); }
    promise_type& promise() const { return handle_.promise(); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) { h.promise().wait = std::move(condition); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits scaled seconds: frozen while the time scale is 0.
struct WaitForSeconds : detail::WaitAwaiter {
    explicit WaitForSeconds(float seconds)
        : WaitAwaiter{{WaitCondition::Kind::ScaledSeconds, seconds, {}}} {}
};

// Waits real seconds: runs on while the game is paused.
struct WaitForSecondsRealtime : detail::WaitAwaiter {
    explicit WaitForSecondsRealtime(float seconds)
        : WaitAwaiter{{WaitCondition::Kind::RealSeconds, seconds, {}}} {}
};

// Waits a number of frames (1 = the next frame).
struct WaitFrames : detail::WaitAwaiter {
    explicit WaitFrames(int frames)
        : WaitAwaiter{{WaitCondition::Kind::Frames, static_cast<double>(frames), {}}} {}
};

struct NextFrame : WaitFrames {
    NextFrame() : WaitFrames(1) {}
};

// Waits until `predicate` holds, checked once a frame.
struct WaitUntil : detail::WaitAwaiter {
    explicit WaitUntil(std::function<bool()> predicate)
        : WaitAwaiter{{WaitCondition::Kind::Until, 0.0, std::move(predicate)}} {}
};

}  // namespace engine
