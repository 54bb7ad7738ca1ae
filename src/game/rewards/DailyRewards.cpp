/*
 * Works out which calendar day can be claimed from the last claim's time and day in the preference
 * store. InitializeTimer() sets the clock and runs CheckRewards(), which fills availableReward and
 * lastReward. ClaimPrize() tells the listeners, stores the claim and runs the rules again. The
 * time rules read effectiveTime(), so the clock and the debug offset must be set before they run.
 */
#include "game/rewards/DailyRewards.h"

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "game/progress/RoundTripTime.h"
#include "game/progress/StoreKeys.h"

namespace game {
namespace {

using std::chrono::hours;

// Used for the countdown only. CheckRewards() divides by its own 24 hours, so the two must change
// together.
constexpr hours kClaimInterval{24};
constexpr int kResetDays = 7;

}  // namespace

DailyRewards& DailyRewards::instance(engine::World& world) {
    if (auto* found = world.findObjectOfType<DailyRewards>()) return *found;
    // Nothing to draw: the holder is invisible. It reads the clock and the store at once, so
    // whoever asked sees today's state.
    auto& model = world.createObject("DailyRewards").addComponent<DailyRewards>();
    // Also sets isInitialized, so a later start() does not run the timer a second time.
    model.InitializeTimer();
    return model;
}

void DailyRewards::awake() {
    // A rule run before start (by the popup's first frame) reads a sound clock too.
    now = world().clock().now();
    // Days set before awake() are kept; the table only fills an empty list.
    if (!rewards.empty()) return;
    if (DailyRewardTable::instance) {
        rewards = DailyRewardTable::instance->rewards;
    } else {
        engine::log().error("DailyRewards: there is no DailyRewardTable to take the days from");
    }
}

void DailyRewards::start() {
    if (!isInitialized) InitializeTimer();
}

void DailyRewards::onApplicationPause(bool paused) {
    // No frames advance the clock while the game is paused, so it is read afresh on return.
    if (!paused) now = world().clock().now();
    CheckRewards();
}

void DailyRewards::InitializeTimer() {
    now = world().clock().now();
    isInitialized = true;
    // Loaded before the rules run: a claim time stored with a debug offset would otherwise lie
    // ahead of the clock.
    debugTime = hours{world().preferences()->getInt(keys::debugTime)};
    CheckRewards();
    onInitialize.raise();
}

void DailyRewards::CheckRewards() {
    engine::PreferenceStore& prefs = *world().preferences();
    const std::string stored = prefs.getString(keys::lastRewardTime);
    lastReward = prefs.getInt(keys::lastReward);
    if (rewards.empty()) {
        availableReward = 0;  // a missing table was reported when the model woke
        return;
    }
    // No stored time means no claim yet, so day 1 is due without a wait.
    if (stored.empty()) {
        availableReward = 1;
        return;
    }
    const auto parsed = roundTripTime::parse(stored);
    if (!parsed) return startFreshWait(stored, "cannot be read");
    if (*parsed > effectiveTime()) return startFreshWait(stored, "lies ahead of the clock");
    lastRewardTime = *parsed;
    const double elapsedHours =
        std::chrono::duration<double, std::ratio<3600>>(effectiveTime() - lastRewardTime).count();
    engine::log().info(" Last claim was " + std::to_string(static_cast<long long>(elapsedHours)) +
                       " hours ago.");
    // Whole days, rounded down: 23.9 hours gives 0 and nothing is due, 30 hours gives 1. With day
    // 3 claimed last, 30 hours makes day 4 available; 168 hours gives 7 and resets to day 1.
    const auto idleDays = static_cast<long long>(elapsedHours / 24.0);
    if (idleDays == 0) {
        availableReward = 0;
    } else if (idleDays < kResetDays) {
        // A stored day outside the table (an older, longer table) starts a new cycle too.
        const auto days = static_cast<int>(rewards.size());
        if (lastReward >= days || lastReward < 0) {
            availableReward = 1;
            // Changed in memory only; the stored day stays until the next claim overwrites it. At
            // 0, no card counts as claimed in the new cycle.
            lastReward = 0;
        } else {
            availableReward = lastReward + 1;
            engine::log().info(" Player can claim prize " + std::to_string(availableReward));
        }
    } else {
        availableReward = 1;
        lastReward = 0;
        engine::log().info(" Prize reset ");
    }
}

void DailyRewards::startFreshWait(const std::string& stored, const char* why) {
    engine::log().info("DailyRewards: the last claim time \"" + stored + "\" " + why +
                       "; the next reward comes 24 hours from now");
    // The stored day is left alone, so the streak goes on from it once this wait is over.
    lastRewardTime = effectiveTime();
    availableReward = 0;
    engine::PreferenceStore& prefs = *world().preferences();
    prefs.setString(keys::lastRewardTime, roundTripTime::formatLocal(lastRewardTime));
    prefs.save();
}

void DailyRewards::ClaimPrize() {
    if (availableReward >= 1) {
        const int day = availableReward;
        // Listeners pay out here, before the claim is stored, so the save below also covers the
        // preferences they set.
        onClaimPrize.raise(day);
        engine::log().info(" Reward [" + describe(GetReward(day)) + "] Claimed!");
        engine::PreferenceStore& prefs = *world().preferences();
        prefs.setInt(keys::lastReward, day);
        prefs.setString(keys::lastRewardTime, roundTripTime::formatLocal(effectiveTime()));
        // The claim time above includes the debug offset. Without storing the offset too, the next
        // run would find that time in the future and start a fresh wait.
        prefs.setInt(keys::debugTime,
                     static_cast<int>(std::chrono::duration_cast<hours>(debugTime).count()));
        // A claim pays at once: it must not be paid again after a crash.
        prefs.save();
    } else {
        engine::log().error("Error! The player is trying to claim the same reward twice.");
    }
    CheckRewards();
}

const Reward& DailyRewards::GetReward(int day) const {
    // Days count from 1. Day 0 or a day past the table makes at() throw.
    return rewards.at(static_cast<std::size_t>(day - 1));
}

DailyRewards::Duration DailyRewards::GetTimeDifference() const {
    // Claimed at 10:00 and asked at 09:00 the next day, this gives 1 hour.
    return lastRewardTime + kClaimInterval - effectiveTime();
}

// Clears the store only; the fields in memory, debugTime among them, are left to the caller.
void DailyRewards::Reset() {
    engine::PreferenceStore& prefs = *world().preferences();
    prefs.deleteKey(keys::lastRewardTime);
    prefs.deleteKey(keys::lastReward);
    prefs.deleteKey(keys::debugTime);
}

}  // namespace game
