/*
 * Deals out window sizes by frame number from a seeded generator, counting left_ down past zero.
 */
#include "app/ResizeStorm.h"

#include <algorithm>

namespace app {

ResizeStorm::ResizeStorm(int resizes, std::uint64_t seed, WindowSize first)
    : left_(resizes), first_(first), random_(seed) {}

std::optional<WindowSize> ResizeStorm::sizeFor(int frame) {
    if (left_ < 0 || frame < kFirstFrame || (frame - kFirstFrame) % kFramesBetween != 0)
        return std::nullopt;
    // With 2 resizes, frames 60 and 62 draw sizes; frame 64 gives the first size and leaves left_
    // at -1.
    if (left_-- == 0) return first_;
    const auto side = [this](int least, int most) {
        return std::uniform_int_distribution<int>(least, std::max(least, most))(random_);
    };
    return WindowSize{side(kSmallest.width, first_.width), side(kSmallest.height, first_.height)};
}

}  // namespace app
