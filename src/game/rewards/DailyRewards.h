#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Clock.h"
#include "game/rewards/DailyRewardTable.h"
#include "game/rewards/Event.h"

namespace engine {
class World;
}

namespace game {

// The daily calendar's model: its clock and the claim rules over the stored last claim. A
// reward can be claimed once every 24 hours; each claim moves the streak to the next day,
// after the last day or after 7 idle days it starts again at day 1. A stored claim time
// that cannot be read, or that lies ahead of the clock (the clock was moved back), starts a
// fresh 24-hour wait instead: nothing is paid twice by turning the clock.
class DailyRewards : public engine::Component {
public:
    using Duration = std::chrono::system_clock::duration;

    std::vector<Reward> rewards;   // day d is entry d - 1; from DailyRewardTable when empty
    engine::Clock::TimePoint now;  // the calendar's clock
    bool isInitialized = false;
    engine::Clock::TimePoint lastRewardTime;
    int availableReward = 0;  // the day that can be claimed now, 0 for none
    int lastReward = 0;       // the last day claimed
    Duration debugTime{};     // added to the clock by the debug buttons

    Event<int> onClaimPrize;  // the day claimed
    Event<> onInitialize;     // the clock is set and the rules have run

    // The calendar model among the loaded objects, or a new hidden object carrying one.
    static DailyRewards& instance(engine::World& world);

    // The clock plus the debug offset: what every rule reads.
    engine::Clock::TimePoint effectiveTime() const { return now + debugTime; }

    void InitializeTimer();
    void CheckRewards();
    // Raises onClaimPrize for the available day and stores the claim; refused (one error
    // line) when none is available.
    void ClaimPrize();
    const Reward& GetReward(int day) const;
    // Time left until the next claim; 0 or less when one is due.
    Duration GetTimeDifference() const;
    // Forgets every claim and the debug offset stored.
    void Reset();
    void advanceClock(Duration elapsed) { now += elapsed; }

protected:
    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;

private:
    // The stored claim time is unreadable or ahead of the clock: wait 24 hours from now.
    void startFreshWait(const std::string& stored, const char* why);
};

}  // namespace game
