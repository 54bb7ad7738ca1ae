#pragma once

#include <functional>

namespace platform {

// What the loading screen waits on before it lets the next scene in: the answer to a native
// ad request, an ad or none. The ad manager's component provides it; the loading screen looks
// for one among the loaded objects and, finding none, takes the answer as come at once.
class NativeAdAnswer {
public:
    virtual ~NativeAdAnswer() = default;
    // Calls `answered` once, when the request has its answer, on the main loop.
    virtual void requestNativeAd(std::function<void()> answered) = 0;
};

}  // namespace platform
