/*
 * Records requested links as owned copies, so the caller's view may end after the call.
 */
#include "platform/ExternalLinks.h"

#include "engine/Log.h"

namespace platform {

void ExternalLinks::open(std::string_view url) {
    opened_.emplace_back(url);
    engine::log().info("ExternalLinks: open " + std::string(url));
}

}  // namespace platform
