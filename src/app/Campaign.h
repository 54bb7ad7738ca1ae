#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/bot/PlayerModel.h"
#include "game/bot/UpgradePolicy.h"

namespace engine {
class World;
}

namespace app {

// One attempt at a level in a campaign.
struct CampaignAttempt {
    int restaurant = 0;
    int level = 0;
    int attempt = 1;  // 1 for the first try of that level
    bool won = false;
    int stars = 0;
    // What the level paid into the wallet (nothing when lost).
    int coins = 0;
    int gems = 0;
    // The wallet when the next level starts: the level paid, the upgrades after it bought.
    int walletCoins = 0;
    int walletGems = 0;
    // Bought between this level and the next: "FryUpgrade 2" (the key and its new level).
    std::vector<std::string> upgrades;
    // The achievements claimed between this level and the next, by index.
    std::vector<int> achievements;
    // The fortune wheel's segments won between this level and the next.
    std::vector<std::string> wheelPrizes;

    std::string json() const;
};

struct CampaignSettings {
    std::uint64_t seed = 1;
    game::UpgradePolicy policy = game::UpgradePolicy::Balanced;
    // Who plays the levels; its own random numbers start from `seed` too.
    game::PlayerKind player = game::PlayerKind::Expert;
    // A level still undecided after this much play ends the campaign unfinished.
    double levelLimitSeconds = 30.0 * 60.0;
    // So does this many attempts at one level: the game cannot be won this way.
    int attemptsPerLevel = 25;
    // Above 0: the campaign ends after this many attempts (a first stretch of the game).
    int attemptsToPlay = 0;
};

struct CampaignReport {
    std::vector<CampaignAttempt> attempts;
    bool finished = false;       // the last restaurant's last level won
    std::string stoppedBecause;  // empty when finished
    // The wallet when each restaurant's last level was won, restaurant by restaurant.
    struct Wallet {
        int restaurant = 0;
        int coins = 0;
        int gems = 0;
    };
    std::vector<Wallet> restaurantEnds;
    // The daily calendar's rewards the bot claimed, and what they paid.
    struct DailyRewards {
        int claimed = 0;
        int coins = 0;
        int gems = 0;
        int xp = 0;
        int boosters = 0;
    };
    DailyRewards dailyRewards;
    int minutesWaitedForLives = 0;
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;

    int levelsWonFirstTry() const;
    int replays() const;  // attempts after the first, over all levels
    int upgradesBought() const;
    int achievementsClaimed() const;
    // What the fortune wheel paid over the campaign.
    struct WheelTotals {
        int spins = 0;
        int coins = 0;
        int gems = 0;
        int boosters = 0;
    };
    WheelTotals wheelPaid() const;
    std::string summaryJson(const CampaignSettings& settings) const;
};

// Plays the whole game from the fresh store of `world` (installed and started, nothing played)
// the way a player goes through it: the map, each next level in order, the pre-play and result
// popups, the upgrades the policy buys on the screens the map opens, a lost level replayed
// (waiting on the world's clock for a life when none is left), each restaurant opened by
// winning the last level of the one before. The world's clock becomes a manual one that runs
// with the simulated time. `onAttempt` hears each attempt as it ends.
CampaignReport playCampaign(engine::World& world, const CampaignSettings& settings,
                            const std::function<void(const CampaignAttempt&)>& onAttempt = {});

// --campaign: a JSON line per attempt and a summary line on stdout; 0 when the game was
// finished, 1 when it stopped short (saying why on stderr).
int runCampaign(engine::World& world, const CampaignSettings& settings);

}  // namespace app
