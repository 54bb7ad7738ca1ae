#include "backend/RasterBudget.h"

#include <algorithm>

namespace backend {
namespace {

// Pictures this small say more about the call than about the rate.
constexpr long kLeastMeasuredPixels = 10'000;

}  // namespace

long TimedRasterBudget::affordablePixels() const {
    const double left = std::chrono::duration<double, std::nano>(perFrame_ - spent_).count();
    return std::max(0L, static_cast<long>(left / nanosecondsPerPixel_));
}

void TimedRasterBudget::endRaster(long pixels) {
    const Clock::duration took = Clock::now() - started_;
    spent_ += took;
    if (pixels < kLeastMeasuredPixels) return;
    const double rate = std::chrono::duration<double, std::nano>(took).count() / pixels;
    nanosecondsPerPixel_ = 0.7 * nanosecondsPerPixel_ + 0.3 * rate;
}

}  // namespace backend
