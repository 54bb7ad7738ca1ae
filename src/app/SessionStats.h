#pragma once

#include <string>

namespace app {

// --stats: what a windowed run cost, printed at its end.
class SessionStats {
public:
    // Frames after a resize that still count as the resize's.
    static constexpr int kResizeFrames = 10;

    void resized() { sinceResize_ = 0; }
    // The time one frame took to update, collect and present.
    void frame(double milliseconds);

    // "Peak memory: 71.3 MB, frames: 2400, longest frame: 21.0 ms, longest resize frame: ..."
    std::string summary() const;

private:
    int frames_ = 0;
    double longest_ = 0.0;
    double longestResize_ = 0.0;
    int resizeFrames_ = 0;
    int sinceResize_ = kResizeFrames;
};

// The process's largest resident set so far, in megabytes.
double peakResidentMegabytes();

}  // namespace app
