#pragma once

#include <cstddef>
#include <string>

namespace platform::ads {

// One of the game's own features, as a sponsor card, banner or native ad advertises it.
struct SponsorContent {
    std::string key;           // names it in the developer log
    std::string headline;      // the short line the player reads
    std::string callToAction;  // the native ad's button text
    std::string picture;       // resource path of its picture
};

// The promotions in turn: turn n shows entry n modulo their number.
const SponsorContent& sponsorContent(std::size_t turn);

}  // namespace platform::ads
