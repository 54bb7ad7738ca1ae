/*
 * Passes the table and its shared handle to claimRunInstance on waking and to takeOverRunInstance
 * on enabling.
 */
#include "game/rewards/DailyRewardTable.h"

#include "game/core/RunInstance.h"

namespace game {

engine::Handle<DailyRewardTable> DailyRewardTable::instance;

void DailyRewardTable::awake() {
    claimRunInstance(*this, instance);
}

void DailyRewardTable::onEnable() {
    takeOverRunInstance(*this, instance);
}

}  // namespace game
