#include "backend/ResizeSettling.h"

namespace backend {

std::optional<std::uint64_t> ResizeSettling::observe(std::uint64_t frame, int width, int height) {
    if (size_ != std::pair{width, height}) {
        // The very first size has nothing of an old one to drop.
        if (size_.first > 0) resizedAt_ = frame;
        size_ = {width, height};
        return std::nullopt;
    }
    if (!resizedAt_ || frame < *resizedAt_ + settleFrames_) return std::nullopt;
    resizedAt_.reset();
    return frame - settleFrames_ / 2;
}

}  // namespace backend
