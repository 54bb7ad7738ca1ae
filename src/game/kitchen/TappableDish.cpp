#include "game/kitchen/TappableDish.h"

#include <algorithm>

namespace game {

bool TappableDish::holdsItem(std::string_view item) const {
    if (std::find(lastLevelComboName.begin(), lastLevelComboName.end(), item) !=
        lastLevelComboName.end()) {
        return true;
    }
    return !lastLevelComboName.empty() && lastLevelComboName.back().find(item) != std::string::npos;
}

}  // namespace game
