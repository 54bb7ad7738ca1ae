#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "game/bot/LevelBot.h"
#include "game/bot/PlayerModel.h"
#include "game/bot/TapCheck.h"
#include "game/core/GameSetting.h"
#include "game/customers/OrderPlace.h"
#include "game/customers/PlayerController.h"
#include "game/customers/mainCharacter.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/TappableCookedItem.h"
#include "support/LevelSceneTest.h"

namespace {

using game::PlayerKind;

constexpr const char* kBlankScene = "PlayerModelTestBlank";

// What a player did in one level, frame by frame.
struct Played {
    std::vector<int> tapFrames;
    std::vector<std::string> tapTargets;
    std::vector<engine::Vec2> tapPoints;
    std::vector<int> cueFrames;  // a thing came into sight in that frame
    int offCentreTaps = 0;
    int tapsMissingTheirTarget = 0;  // the real hit test at the point found something else
    std::vector<double> reactions;
    std::vector<game::PlayerModel::Tap> modelTaps;
    bool won = false;
    int coins = 0;
    int served = 0;
};

// Looks at the level in each frame, apart from the bot, for what a player reacts to: the chef
// stopping, an order shown, food done, coins down, the mission popup's button.
class CueWatch {
public:
    explicit CueWatch(engine::World& world) : world_(world) {}

    bool newCueIn() {
        std::set<const engine::GameObject*> now;
        const auto add = [&now](const engine::GameObject* object) {
            if (game::shownOnScreen(object)) now.insert(object);
        };
        const game::RestaurantManager* level = game::RestaurantManager::instance.get();
        if (level && level->MissionPopup) add(level->MissionPopup.get());
        for (const auto& place : level ? level->OrderPlace : decltype(level->OrderPlace){}) {
            if (const auto* spot = place ? place->getComponent<game::OrderPlace>() : nullptr)
                add(spot->Coins.get());
        }
        const engine::GameObject& customers = testing_support::mustFind(world_, "Canvas/Customers");
        for (std::size_t i = 0; i < customers.childCount(); ++i) {
            const auto* order = customers.child(i).getComponent<game::PlayerController>();
            const engine::GameObject* bubble = order ? order->_OrderBanner.get() : nullptr;
            if (order && order->isOrder && !order->hideOrderBanner && bubble &&
                bubble->activeSelf())
                add(&customers.child(i));
        }
        collectCooked(testing_support::mustFind(world_, "Canvas/Kitchen"), add);
        const game::mainCharacter* chef = game::mainCharacter::instance.get();
        const bool walking = chef && chef->isWalking();
        bool cue = walked_ && !walking;
        walked_ = walking;
        for (const engine::GameObject* object : now) cue = cue || !seen_.contains(object);
        seen_ = std::move(now);
        return cue;
    }

private:
    static void collectCooked(const engine::GameObject& node,
                              const std::function<void(const engine::GameObject*)>& add) {
        if (node.getComponent<game::TappableCookedItem>()) {
            const game::CookingTimer* clock = game::CookingTimer::of(node);
            if (clock && clock->isDone) add(&node);
        }
        for (std::size_t i = 0; i < node.childCount(); ++i) collectCooked(node.child(i), add);
    }

    engine::World& world_;
    std::set<const engine::GameObject*> seen_;
    bool walked_ = false;
};

class PlayerModelTest : public testing_support::LevelSceneTest {
protected:
    // The world's random numbers start from `worldSeed`, the player's from `seed`.
    Played play(PlayerKind kind, std::uint64_t seed, int restaurant, int level,
                std::optional<std::uint64_t> worldSeed = {}) {
        // Nothing of the level before may draw from the world's numbers after the seed.
        if (!world.scenes().hasScene(kBlankScene))
            world.scenes().registerScene(kBlankScene, [](engine::World&) {});
        world.scenes().loadScene(kBlankScene);
        run.frames(1);
        world.random().setSeed(worldSeed.value_or(seed));
        openLevel(restaurant, level);
        game::LevelBot bot(world, {.player = kind, .seed = seed});
        CueWatch cues(world);
        Played played;
        int frame = 0;
        const auto step = [&] {
            run.frames(1);
            if (cues.newCueIn())
                played.cueFrames.push_back(++frame);
            else
                ++frame;
        };
        if (cues.newCueIn()) played.cueFrames.push_back(frame);
        constexpr int kFrameLimit = 60 * 60 * 10;
        while (!GameSetting::levelDecided() && frame < kFrameLimit) {
            engine::GameObject* target = bot.nextTap();
            if (!target) {
                step();
                continue;
            }
            const engine::Vec2 at = bot.tapPoint();
            played.tapFrames.push_back(frame);
            played.tapTargets.push_back(target->name());
            played.tapPoints.push_back(at);
            played.offCentreTaps += !(at == engine::canvasCentreOf(*target));
            played.tapsMissingTheirTarget += !game::tapReachesAt(world, *target, at);
            // Pressed and released a frame apart, each frame watched.
            world.input().pushPointer(engine::PointerEvent::Phase::Down, at);
            step();
            world.input().pushPointer(engine::PointerEvent::Phase::Up, at);
            step();
        }
        played.reactions = bot.player().reactions();
        played.modelTaps = bot.player().taps();
        played.won = GameSetting::_gameState == GameSetting::GameState::isGameWin;
        played.coins = GameSetting::Current_Coins;
        played.served = GameSetting::customersServed;
        return played;
    }

    using GameSetting = game::GameSetting;
};

std::vector<int> commonFrames(const Played& played) {
    std::vector<int> both;
    std::set_intersection(played.tapFrames.begin(), played.tapFrames.end(),
                          played.cueFrames.begin(), played.cueFrames.end(),
                          std::back_inserter(both));
    return both;
}

TEST_F(PlayerModelTest, NamesReadBackAndUnknownNamesAreRefused) {
    for (const PlayerKind kind : {PlayerKind::Expert, PlayerKind::Casual, PlayerKind::Novice}) {
        EXPECT_EQ(game::playerKindNamed(game::playerKindName(kind)), kind);
    }
    EXPECT_FALSE(game::playerKindNamed("pro"));
    EXPECT_FALSE(game::playerKindNamed("Casual"));
}

// The same seed plays the same game; another seed, another; the expert's play does not
// depend on the player's seed at all.
TEST_F(PlayerModelTest, EachPlayerPlaysTheSameGameForTheSameSeed) {
    for (const PlayerKind kind : {PlayerKind::Casual, PlayerKind::Novice}) {
        const Played first = play(kind, 3, 1, 2);
        const Played again = play(kind, 3, 1, 2);
        const Played other = play(kind, 4, 1, 2);
        ASSERT_FALSE(first.tapFrames.empty());
        EXPECT_EQ(again.tapFrames, first.tapFrames);
        EXPECT_EQ(again.tapTargets, first.tapTargets);
        EXPECT_EQ(again.tapPoints, first.tapPoints);
        EXPECT_EQ(again.won, first.won);
        EXPECT_EQ(again.coins, first.coins);
        EXPECT_EQ(again.served, first.served);
        EXPECT_NE(other.tapFrames, first.tapFrames);
    }
    const Played expert = play(PlayerKind::Expert, 3, 1, 2);
    const Played expertOtherSeed = play(PlayerKind::Expert, 99, 1, 2, 3);
    EXPECT_EQ(expertOtherSeed.tapFrames, expert.tapFrames);
    EXPECT_EQ(expertOtherSeed.coins, expert.coins);
    EXPECT_EQ(expert.offCentreTaps, 0);
    EXPECT_TRUE(expert.reactions.empty());
    EXPECT_TRUE(expert.modelTaps.empty());
}

// The watch sees the cues: the expert taps in the very frame some of them show; the people
// never do.
TEST_F(PlayerModelTest, PeopleNeverTapInTheFrameTheirCueShows) {
    const Played expert = play(PlayerKind::Expert, 1, 1, 3);
    ASSERT_FALSE(expert.cueFrames.empty());
    EXPECT_FALSE(commonFrames(expert).empty());
    for (const PlayerKind kind : {PlayerKind::Casual, PlayerKind::Novice}) {
        const Played person = play(kind, 1, 1, 3);
        ASSERT_GT(person.tapFrames.size(), 10u) << game::playerKindName(kind);
        EXPECT_EQ(commonFrames(person), std::vector<int>{}) << game::playerKindName(kind);
    }
}

// Over a long run at a fixed seed the draws come out near the stated figures, each right tap
// lands off-centre on its object through the real hit test and each wrong one beside it.
TEST_F(PlayerModelTest, WrongTapsAndReactionsComeOutNearTheStatedFigures) {
    for (const PlayerKind kind : {PlayerKind::Casual, PlayerKind::Novice}) {
        const game::PlayerTraits& traits = game::traitsOf(kind);
        std::vector<double> reactions;
        int inPlay = 0;
        int wrong = 0;
        int taps = 0;
        int offCentre = 0;
        int missing = 0;
        for (int at = 0; at < 30; ++at) {
            const Played played = play(kind, 11 + at, 1 + at / 10, 21 + at % 10);
            reactions.insert(reactions.end(), played.reactions.begin(), played.reactions.end());
            for (const game::PlayerModel::Tap& tap : played.modelTaps) {
                inPlay += tap.inPlay;
                wrong += tap.wrong;
                EXPECT_TRUE(tap.inPlay || !tap.wrong) << "a popup's button is never missed";
            }
            taps += static_cast<int>(played.tapFrames.size());
            offCentre += played.offCentreTaps;
            missing += played.tapsMissingTheirTarget;
        }
        const char* name = game::playerKindName(kind);
        ASSERT_GT(inPlay, 1500) << name;
        const double share = static_cast<double>(wrong) / inPlay;
        EXPECT_NEAR(share, traits.wrongTapShare, 0.4 * traits.wrongTapShare) << name;
        EXPECT_EQ(missing, wrong) << name;
        EXPECT_GT(offCentre, taps * 9 / 10) << name;
        std::nth_element(reactions.begin(), reactions.begin() + reactions.size() / 2,
                         reactions.end());
        EXPECT_NEAR(reactions[reactions.size() / 2], traits.reactionMedian, 0.05) << name;
        EXPECT_GE(*std::min_element(reactions.begin(), reactions.end()), traits.reactionFloor)
            << name;
    }
}

// Wrong taps at these seeds spoil a plate on the counter that the next topping would land on,
// or pick a dish up before it is made: the player clears it away and the level goes on to its
// end.
TEST_F(PlayerModelTest, AWrongTapNeverLeavesTheLevelStuck) {
    const struct {
        int level;
        std::uint64_t seed;
    } cases[] = {{8, 3}, {11, 2}, {11, 3}, {12, 2}};
    for (const auto& c : cases) {
        const Played played = play(PlayerKind::Casual, c.seed, 1, c.level);
        EXPECT_TRUE(GameSetting::levelDecided()) << c.level << " at seed " << c.seed;
        EXPECT_TRUE(std::any_of(played.modelTaps.begin(), played.modelTaps.end(),
                                [](const game::PlayerModel::Tap& tap) { return tap.wrong; }))
            << c.level << " at seed " << c.seed;
    }
}

}  // namespace
