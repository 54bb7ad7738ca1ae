#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace app {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// --resize-storm N: N window sizes drawn at random, no larger than the window's first size,
// one every few frames once the first scene has settled, then the first size again.
class ResizeStorm {
public:
    static constexpr int kFirstFrame = 60;
    static constexpr int kFramesBetween = 2;
    static constexpr WindowSize kSmallest{640, 360};

    ResizeStorm(int resizes, std::uint64_t seed, WindowSize first);

    // The size to give the window in `frame` (counted from 0), if any.
    std::optional<WindowSize> sizeFor(int frame);
    // Every resize made, the first size given back.
    bool over() const { return left_ < 0; }

private:
    int left_;
    WindowSize first_;
    std::mt19937_64 random_;
};

}  // namespace app
