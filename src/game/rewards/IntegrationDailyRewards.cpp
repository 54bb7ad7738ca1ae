/*
 * Adds the coins of calendar claims to a running total in the preference store. onEnable() picks a
 * model and subscribes to its claims, and onDisable() unsubscribes from that same model.
 */
#include "game/rewards/IntegrationDailyRewards.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "game/progress/StoreKeys.h"

namespace game {

void IntegrationDailyRewards::onEnable() {
    // On the calendar popup it follows the popup's own model; anywhere else, the run's.
    auto* own = gameObject().getComponent<DailyRewards>();
    DailyRewards& model = own ? *own : DailyRewards::instance(world());
    // Kept for onDisable(): tokens are counted separately in each Event, so this one used on
    // another model could remove a different listener.
    model_ = model.handleAs<DailyRewards>();
    token_ = model.onClaimPrize.subscribe([self = handleAs<IntegrationDailyRewards>()](int day) {
        if (auto* hook = self.get()) hook->OnClaimPrizeDailyRewards(day);
    });
}

void IntegrationDailyRewards::onDisable() {
    if (DailyRewards* model = model_.get()) model->onClaimPrize.unsubscribe(token_);
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    DailyRewards* model = model_.get();
    if (!model) return;
    const Reward& entry = model->GetReward(day);
    engine::log().info(entry.unit);
    engine::log().info(std::to_string(entry.reward));
    engine::PreferenceStore& prefs = *world().preferences();
    // A stored 150 and a day of 50 coins make 200; gems and boosters are not counted.
    prefs.setInt(keys::myRewardKey, prefs.getInt(keys::myRewardKey) + entry.reward);
    prefs.save();
}

}  // namespace game
