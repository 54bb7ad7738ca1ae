/*
 * Keeps the fixed table of the game's own promotions and hands them out in rotation. The reference
 * returned points into that constant table, so it outlasts the call.
 */
#include "platform/ads/SponsorContent.h"

#include <array>

namespace platform::ads {
namespace {

const std::array<SponsorContent, 5> kContents{{
    {"kitchen", "Upgrade your kitchen: more pans, faster service", "Upgrade",
     "Graphics/Kitchen/Restaurant1/burger_pan"},
    {"boosters", "Boosters cook faster and keep the grill from burning", "Get boosters",
     "Graphics/Boosters/fastCookBoost"},
    {"restaurants", "Four restaurants to run, from burgers to waffles", "Play now",
     "Graphics/Food/Restaurant1/Burger"},
    {"interior", "Tables, plants and a TV bring bigger tips", "Decorate",
     "Graphics/Restaurants/Restaurant1/jukebox"},
    {"combo", "Serve in quick succession for a combo bonus", "Play now",
     "Graphics/INGAME/coins_pile"},
}};

}  // namespace

// With five entries, turn 7 gives 7 % 5 = 2, the restaurants entry, and turn 5 starts over at the
// kitchen.
const SponsorContent& sponsorContent(std::size_t turn) {
    return kContents[turn % kContents.size()];
}

}  // namespace platform::ads
