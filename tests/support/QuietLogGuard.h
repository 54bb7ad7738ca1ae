#pragma once

#include "engine/Log.h"

namespace testing_support {

// For a test that runs app::GameApp, which sets the log's echo from its options: puts back
// the suite's quiet echo (support/QuietLog.cpp) when it goes, so the tests after it in the
// same process print nothing.
class QuietLogGuard {
public:
    QuietLogGuard() = default;
    QuietLogGuard(const QuietLogGuard&) = delete;
    QuietLogGuard& operator=(const QuietLogGuard&) = delete;
    ~QuietLogGuard() { engine::log().setEcho(false, false); }
};

}  // namespace testing_support
