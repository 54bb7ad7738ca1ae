#pragma once

#include <chrono>

namespace backend {

// How much fresh rasterising one frame may do. Past it, a size of the same picture rasterised
// earlier stands in, scaled, and the exact size follows in a later frame, so a resize never
// makes one long frame of rasterising everything again.
class RasterBudget {
public:
    virtual ~RasterBudget() = default;
    virtual void beginFrame() = 0;
    virtual bool exhausted() const = 0;
    // About how many more pixels fit this frame; a picture larger than this is made a band
    // at a time over several frames.
    virtual long affordablePixels() const = 0;
    // Around each picture (or band) rasterised, `pixels` large.
    virtual void beginRaster() {}
    virtual void endRaster(long pixels) = 0;
};

// A count of pixels a frame: the same frames on every run, for headless output and tests.
class PixelRasterBudget final : public RasterBudget {
public:
    explicit PixelRasterBudget(long pixelsPerFrame) : perFrame_(pixelsPerFrame) {}
    void beginFrame() override { left_ = perFrame_; }
    bool exhausted() const override { return left_ <= 0; }
    long affordablePixels() const override { return left_; }
    void endRaster(long pixels) override { left_ -= pixels; }

private:
    long perFrame_;
    long left_ = perFrame_;
};

// What rasterising may spend of a frame in the window before stand-ins are drawn: well inside
// a 60 Hz frame.
inline constexpr auto kWindowRasterTimePerFrame = std::chrono::milliseconds(6);

// Time on the steady clock a frame, for the window: what a frame may spend depends on the
// machine, not on the pictures' sizes.
class TimedRasterBudget final : public RasterBudget {
public:
    using Clock = std::chrono::steady_clock;
    explicit TimedRasterBudget(Clock::duration perFrame) : perFrame_(perFrame) {}
    void beginFrame() override { spent_ = {}; }
    bool exhausted() const override { return spent_ >= perFrame_; }
    long affordablePixels() const override;
    void beginRaster() override { started_ = Clock::now(); }
    void endRaster(long pixels) override;

private:
    Clock::duration perFrame_;
    Clock::duration spent_{};
    Clock::time_point started_;
    double nanosecondsPerPixel_ = 20.0;  // until measured: a busy picture on a slow machine
};

}  // namespace backend
