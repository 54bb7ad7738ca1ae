#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace backend {

// Watches the output's size frame by frame. Once a new size has held for `settleFrames`, the
// textures of the old size, and of what the last of those frames did not show, can go: the
// stand-ins of the old size were drawn only in the first frames after the change.
class ResizeSettling {
public:
    explicit ResizeSettling(std::uint64_t settleFrames) : settleFrames_(settleFrames) {}

    // Told each frame's number and output size: the frame since which what was not used can
    // be dropped, on the one frame the new size has settled in.
    std::optional<std::uint64_t> observe(std::uint64_t frame, int width, int height);

private:
    std::uint64_t settleFrames_;
    std::pair<int, int> size_{0, 0};
    std::optional<std::uint64_t> resizedAt_;  // the frame the size last changed in
};

}  // namespace backend
