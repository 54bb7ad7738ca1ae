// Tests read the developer log back instead of seeing it on stderr.
#include "engine/Log.h"

namespace {
const bool kQuiet = [] {
    engine::log().setEcho(false, false);
    return true;
}();
}  // namespace
