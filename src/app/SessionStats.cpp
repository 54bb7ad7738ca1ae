/*
 * Keeps running counts and maxima of frame times, with a second tally for frames just after a
 * resize, and formats them with the process's peak memory.
 */
#include "app/SessionStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace app {

void SessionStats::frame(double milliseconds) {
    ++frames_;
    longest_ = std::max(longest_, milliseconds);
    // resized() sets sinceResize_ to 0, which opens this branch for 10 frames; another resize
    // within them starts the ten again.
    if (sinceResize_ < kResizeFrames) {
        ++sinceResize_;
        ++resizeFrames_;
        longestResize_ = std::max(longestResize_, milliseconds);
    }
}

std::string SessionStats::summary() const {
    char line[200];
    std::snprintf(line, sizeof line,
                  "Peak memory: %.1f MB, frames: %d, longest frame: %.1f ms, resize frames: %d, "
                  "longest resize frame: %.1f ms",
                  peakResidentMegabytes(), frames_, longest_, resizeFrames_, longestResize_);
    return line;
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace app
