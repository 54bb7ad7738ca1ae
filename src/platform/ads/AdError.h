#pragma once

#include <string>

namespace platform::ads {

// Why a request or a show did not succeed, in words for the developer log.
struct AdError {
    std::string message;
};

}  // namespace platform::ads
