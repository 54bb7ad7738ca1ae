/*
 * Fills reward cards from plain data. The owner sets day, reward and state; Initialize then writes
 * the contents and Refresh the look, and neither runs by itself when a field changes.
 */
#include "game/rewards/DailyRewardUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

void showRewardGroups(engine::GameObject& holder, const Reward& entry) {
    for (const RewardGroup& kind : kRewardGroups) {
        engine::GameObject* group = engine::require(holder, kind.group);
        if (!group) continue;
        // The table row names the Reward field through a member pointer, so one loop serves all
        // six kinds.
        const int amount = entry.*kind.amount;
        group->setActive(amount >= 1);
        // A hidden group keeps its old label text, which is rewritten once an amount of 1 or more
        // shows it again.
        if (amount < 1) continue;
        if (auto* label = engine::require<engine::Label>(*group, kind.value)) {
            label->text = (kind.boosterKey ? "X" : "") + std::to_string(amount);
        }
    }
}

void DailyRewardUI::Initialize() {
    if (engine::Label* label = textDay.get()) label->text = "Day " + std::to_string(day);
    if (engine::Image* picture = imageReward.get()) picture->setSprite(reward.sprite);
    showRewardGroups(gameObject(), reward);
}

void DailyRewardUI::Refresh() {
    if (engine::Graphic* background = imageRewardBackground.get()) {
        // Claimed and claimable days share one colour; the two marks below tell them apart.
        background->setColor(state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed
                                                                              : colorClaim);
    }
    if (auto* mark = engine::require(gameObject(), kClaimedMark)) {
        mark->setActive(state == DailyRewardState::CLAIMED);
    }
    if (auto* mark = engine::require(gameObject(), kTodayMark)) {
        mark->setActive(state == DailyRewardState::UNCLAIMED_AVAILABLE);
    }
}

}  // namespace game
