#include "game/rewards/DailyRewardWarning.h"

#include "engine/core/GameObject.h"
#include "game/rewards/DailyRewards.h"

namespace game {

void DailyRewardWarning::start() {
    // Otherwise the badge stays as its builder left it.
    if (DailyRewards::instance(world()).availableReward > 0) {
        if (engine::GameObject* sign = warningSign.get()) sign->setActive(true);
    }
}

void DailyRewardWarning::hideWarningSign() {
    if (engine::GameObject* sign = warningSign.get()) sign->setActive(false);
}

}  // namespace game
