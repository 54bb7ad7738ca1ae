/*
 * Draws the calendar popup from the DailyRewards model on its own object and pays what a claim
 * gives. awake() finds the model, onEnable() subscribes to it and start() builds the cards. After
 * that update() moves the model's clock and the countdown until the wait ends and UpdateUI() runs
 * the rules again. claim() calls the model's ClaimPrize(), which comes back through onClaimPrize
 * into OnClaimPrize(), where the reward is shown and added.
 */
#include "game/rewards/DailyRewardsInterface.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/progress/GlobalFunctions.h"
#include "game/scenes/LoadScreenScene.h"
#include "game/ui/PopupPresenter.h"
#include "platform/SceneLoader.h"

namespace game {

// Hours do not wrap at a day: 90061 seconds gives 25:01:01. Parts of a second are dropped, and the
// caller passes only positive times.
std::string DailyRewardsInterface::timeDueText(DailyRewards::Duration left) {
    const auto seconds =
        static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(left).count());
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    std::string text = kTimeDueFormat;
    // The format must keep its "{0}": if find() came back empty-handed, replace() would throw.
    text.replace(text.find("{0}"), 3, clock);
    return text;
}

void DailyRewardsInterface::awake() {
    if (auto* model = engine::requireComponent<DailyRewards>(gameObject())) {
        dailyRewards = model->handleAs<DailyRewards>();
    }
}

void DailyRewardsInterface::onEnable() {
    DailyRewards* model = dailyRewards.get();
    if (!model) return;
    // The listener holds a handle, not a bare pointer. Event::raise() works on a copy of its list,
    // so a listener can still be told after it has unsubscribed, and the handle lets it find the
    // popup gone.
    claimToken_ =
        model->onClaimPrize.subscribe([self = handleAs<DailyRewardsInterface>()](int day) {
            if (auto* popup = self.get()) popup->OnClaimPrize(day);
        });
    initializeToken_ = model->onInitialize.subscribe([self = handleAs<DailyRewardsInterface>()] {
        if (auto* popup = self.get()) popup->OnInitialize();
    });
}

void DailyRewardsInterface::onDisable() {
    DailyRewards* model = dailyRewards.get();
    if (!model) return;
    model->onClaimPrize.unsubscribe(claimToken_);
    model->onInitialize.unsubscribe(initializeToken_);
}

void DailyRewardsInterface::start() {
    // The cards must exist before UpdateUI() gives them their states.
    InitializeDailyRewardsUI();
    if (engine::GameObject* debug = panelDebug.get()) debug->setActive(isDebug);
    UpdateUI();
}

void DailyRewardsInterface::update() {
    DailyRewards* model = dailyRewards.get();
    if (!model) return;
    // Unscaled time, so the countdown does not follow the game's time scale.
    model->advanceClock(std::chrono::duration_cast<DailyRewards::Duration>(
        std::chrono::duration<double>(world().time().unscaledDeltaTime())));
    CheckTimeDifference();
}

void DailyRewardsInterface::InitializeDailyRewardsUI() {
    DailyRewards* model = dailyRewards.get();
    engine::GameObject* group = dailyRewardsGroup.get();
    if (!model || !group) return;
    for (std::size_t i = 0; i < model->rewards.size(); ++i) {
        const int day = static_cast<int>(i) + 1;
        engine::GameObject& card =
            world().instantiate(dailyRewardPrefab, "Day" + std::to_string(day), group);
        // Centres the row on the group: 7 cards get offsets -3 to 3, so with a spacing of 200 the
        // first sits at -600 and the fourth at 0.
        const float offset =
            static_cast<float>(i) - static_cast<float>(model->rewards.size() - 1) / 2;
        card.transform().setLocalPosition({engine::space::pixels(offset * cardSpacing), 0.0f});
        card.transform().setLocalScale(1.0f);
        auto* ui = engine::requireComponent<DailyRewardUI>(card);
        if (!ui) continue;
        // Day and reward are filled in before Initialize(), so the card has its data by then.
        ui->day = day;
        ui->reward = model->rewards[i];
        ui->Initialize();
        dailyRewardsUI.push_back(ui->handleAs<DailyRewardUI>());
    }
}

void DailyRewardsInterface::UpdateUI() {
    DailyRewards* model = dailyRewards.get();
    if (!model) return;
    // The rules run on every refresh, so a changed debug offset shows at once.
    model->CheckRewards();
    bool available = false;
    for (const auto& handle : dailyRewardsUI) {
        DailyRewardUI* card = handle.get();
        if (!card) continue;
        // Tested first because the available day is also later than lastReward. With day 3 claimed
        // and day 4 due, cards 1 to 3 are claimed, 4 is available and the rest must wait. Cards
        // start at day 1, so an availableReward of 0 matches none.
        if (card->day == model->availableReward) {
            card->state = DailyRewardState::UNCLAIMED_AVAILABLE;
            available = true;
        } else if (card->day > model->lastReward) {
            card->state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
        } else {
            card->state = DailyRewardState::CLAIMED;
        }
        card->Refresh();
    }
    if (engine::GameObject* button = buttonClaim.get()) button->setActive(available);
    // When nothing is due the status line is left to CheckTimeDifference(), which writes the
    // countdown.
    if (available) {
        if (engine::Label* status = textTimeDue.get()) status->text = kClaimable;
    }
    readyToClaim = available;
}

void DailyRewardsInterface::CheckTimeDifference() {
    DailyRewards* model = dailyRewards.get();
    // Once a claim is ready the countdown stops, so it cannot overwrite the claimable text.
    if (readyToClaim || !model) return;
    const DailyRewards::Duration left = model->GetTimeDifference();
    if (left > DailyRewards::Duration::zero()) {
        if (engine::Label* status = textTimeDue.get()) status->text = timeDueText(left);
    } else {
        readyToClaim = true;
        // UpdateUI() has the last word: it sets readyToClaim again from what the model offers.
        UpdateUI();
    }
}

void DailyRewardsInterface::OnInitialize() {
    // This reaches CheckRewards() but not InitializeTimer(), so onInitialize is not raised again
    // from here.
    UpdateUI();
    CheckTimeDifference();
}

// Runs inside ClaimPrize(), before the claim is stored. The booster counts set here are not saved
// here, because ClaimPrize() saves the same store afterwards.
void DailyRewardsInterface::OnClaimPrize(int day) {
    DailyRewards* model = dailyRewards.get();
    engine::GameObject* panel = panelReward.get();
    if (!model || !panel) return;
    panel->setActive(true);
    const Reward& entry = model->GetReward(day);
    if (engine::Image* picture = imageReward.get()) picture->setSprite(entry.sprite);
    showRewardGroups(*panel, entry);
    engine::World& w = world();
    if (entry.reward >= 1) GlobalFunctions::AddCoins(w, entry.reward);
    if (entry.gemReward >= 1) GlobalFunctions::AddGems(w, entry.gemReward);
    if (entry.xpReward >= 1) GlobalFunctions::AddGameXP(w, entry.xpReward);
    engine::PreferenceStore& prefs = *w.preferences();
    for (const RewardGroup& kind : kRewardGroups) {
        // Each group points at the Reward field it shows. Groups without a boosterKey are skipped
        // by the payment below; a booster count of 2 on top of a stored 3 leaves 5.
        const int count = entry.*kind.amount;
        // As many boosters as the label's "X" + n says.
        if (kind.boosterKey && count >= 1) {
            prefs.setInt(kind.boosterKey, prefs.getInt(kind.boosterKey) + count);
        }
    }
}

void DailyRewardsInterface::claim() {
    GlobalFunctions::playButtonClick(world());
    if (DailyRewards* model = dailyRewards.get()) model->ClaimPrize();
    readyToClaim = false;
    UpdateUI();
}

void DailyRewardsInterface::closeReward() {
    GlobalFunctions::playButtonClick(world());
    if (engine::GameObject* panel = panelReward.get()) panel->setActive(false);
}

void DailyRewardsInterface::closeWindow() {
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

void DailyRewardsInterface::advanceDay() {
    // Moves only the offset in memory; it reaches the store with the next claim.
    if (DailyRewards* model = dailyRewards.get()) model->debugTime += std::chrono::hours{24};
    UpdateUI();
}

void DailyRewardsInterface::advanceHour() {
    if (DailyRewards* model = dailyRewards.get()) model->debugTime += std::chrono::hours{1};
    UpdateUI();
}

void DailyRewardsInterface::resetProgress() {
    if (DailyRewards* model = dailyRewards.get()) {
        model->Reset();
        model->debugTime = {};
        model->lastRewardTime = {};  // long ago: the next claim is due
    }
    // Lets the next update() into the countdown check. With lastRewardTime back at the clock's
    // epoch the time left is negative, so UpdateUI() runs and, with no claim stored, offers day 1.
    readyToClaim = false;
}

void DailyRewardsInterface::reloadScene() {
    platform::SceneLoader::load(world(), world().scenes().activeSceneName(), kLoadScreenScene);
}

}  // namespace game
