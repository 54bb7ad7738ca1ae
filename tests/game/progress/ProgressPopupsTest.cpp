/*
 * Follows changes to coins, gems and XP through to what the player sees: the top bar's labels, the
 * level-up popup, the two shops and the rewards that fly to the bar. The GlobalFunctions calls
 * change the store and then refresh the bar if there is one; that refresh also checks for a
 * level-up, so a level gained without a bar waits until a later change. Popups appear as children
 * of the canvas, where the tests count them by name. They leave after their closing time, so tests
 * must let frames pass before they expect them gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProgressWorld.h"
#include "engine/ui/Label.h"
#include "game/map/TopMenuMap.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/StarEffect.h"

namespace {

using game::GlobalFunctions;
using game::TopMenuMap;
using testing_support::mustFind;

// A map-like screen: a canvas, the run's persistent object (seeded: 800 coins, 10 gems) and
// the top bar, after its first frame.
struct ProgressPopupsTest : progress_test::ProgressWorld {
    engine::GameObject* canvas = nullptr;

    void SetUp() override {
        ProgressWorld::SetUp();
        canvas = &makeCanvas();
        startRun();
    }

    // The frame is needed because the bar makes its first refresh then. Until it exists, changes
    // to the wallet are stored but shown nowhere.
    TopMenuMap& showTopBar() {
        TopMenuMap& bar = TopMenuMap::build(*canvas);
        run.frames(1);
        return bar;
    }

    std::string text(std::string_view path) { return component<engine::Label>(path).text; }
    // Looks at direct children of the canvas. An object that has been destroyed can stay in the
    // list until the frame ends, so those are left out of the count.
    int popupsNamed(std::string_view name) const {
        int count = 0;
        for (std::size_t i = 0; i < canvas->childCount(); ++i) {
            const engine::GameObject& child = canvas->child(i);
            if (child.name() == name && !child.isDestroyed()) ++count;
        }
        return count;
    }
};

TEST_F(ProgressPopupsTest, TopBarShowsTheWalletAndFollowsEveryChange) {
    // Voices may already be playing from the start of the run, so the test compares against this
    // number instead of zero.
    const std::size_t voicesBefore = voicesPlaying();
    TopMenuMap& bar = showTopBar();
    EXPECT_TRUE(TopMenuMap::instance.refersTo(&bar));
    EXPECT_EQ(text("Canvas/TopMenuMap/CoinsContainer/CoinsText"), "800");
    EXPECT_EQ(text("Canvas/TopMenuMap/GemsContainer/GemsText"), "10");
    EXPECT_EQ(text("Canvas/TopMenuMap/XpContainer/XpText"), "0/65");
    EXPECT_EQ(text("Canvas/TopMenuMap/XpContainer/XpImg/LevelText"), "1");
    EXPECT_EQ(voicesPlaying(), voicesBefore + 1) << "the first refresh plays the arrival sound";

    // 800 + 12345 = 13145. No frame runs before the labels are read, so the refresh has to happen
    // inside the call.
    GlobalFunctions::AddCoins(world, 12345);
    GlobalFunctions::SubtractGems(world, 4);
    EXPECT_EQ(text("Canvas/TopMenuMap/CoinsContainer/CoinsText"), "13145") << "in full, not 13K";
    EXPECT_EQ(text("Canvas/TopMenuMap/GemsContainer/GemsText"), "6");
    EXPECT_EQ(voicesPlaying(), voicesBefore + 1) << "later refreshes are silent";

    world.destroy(bar.gameObject());
    run.frames(1);
    EXPECT_FALSE(TopMenuMap::instance) << "a destroyed bar counts as none";
    // With no bar left, the call must still pay: 13145 + 5 = 13150.
    GlobalFunctions::AddCoins(world, 5);
    EXPECT_EQ(GlobalFunctions::GetCoins(world), 13150);
}

TEST_F(ProgressPopupsTest, LevelUpOnTheMapShowsThePopupAndPaysItsBonus) {
    showTopBar();
    // 70 XP passes the first threshold of 65 and reaches level 2. The bonus is 100 coins and 1 gem
    // times the new level, so 800 + 200 = 1000 coins and 10 + 2 = 12 gems.
    GlobalFunctions::AddGameXP(world, 70);

    ASSERT_EQ(popupsNamed("LevelUp"), 1);
    EXPECT_TRUE(mustFind(world, "Canvas/LevelUp").activeInHierarchy());
    EXPECT_EQ(text("Canvas/LevelUp/Level/LevelNbr"), "2");
    EXPECT_EQ(text("Canvas/LevelUp/Coins/CoinsValue"), "200");
    EXPECT_EQ(text("Canvas/LevelUp/Gems/GemsValue"), "2");
    EXPECT_EQ(GlobalFunctions::GetCoins(world), 1000);
    EXPECT_EQ(GlobalFunctions::GetGems(world), 12);
    // The flag for a waiting announcement has to be cleared by the popup, or the next refresh
    // would show and pay it again.
    EXPECT_EQ(prefs().getInt("ShowLevelUp"), 0);
    EXPECT_EQ(text("Canvas/TopMenuMap/CoinsContainer/CoinsText"), "1000");
    EXPECT_EQ(text("Canvas/TopMenuMap/XpContainer/XpText"), "70/260");

    // 80 XP is still below the next threshold of 260.
    GlobalFunctions::AddGameXP(world, 10);
    EXPECT_EQ(popupsNamed("LevelUp"), 1) << "no level-up, no second popup";
    EXPECT_TRUE(run.tap("Canvas/LevelUp/OK"));
    run.frames(1);
    // A tap on OK only starts the closing; the popup stays on the canvas until this time has run
    // out.
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_EQ(popupsNamed("LevelUp"), 0);
}

TEST_F(ProgressPopupsTest, LevelsGainedAwayFromTheMapArePaidOnceForTheHighest) {
    GlobalFunctions::AddGameXP(world, 100);  // in a level: level 2
    // The total is now 300, past the threshold of 260 for level 3.
    GlobalFunctions::AddGameXP(world, 200);  // level 3
    EXPECT_EQ(popupsNamed("LevelUp"), 0) << "nothing shows away from the map";
    EXPECT_EQ(GlobalFunctions::GetCoins(world), 800);

    showTopBar();
    EXPECT_EQ(popupsNamed("LevelUp"), 0) << "arriving on the map announces nothing yet";
    // Any later change sets off the announcement, even a single XP. It pays for level 3 alone, 300
    // coins and 3 gems, and the 200 coins and 2 gems of level 2 are not made up.
    GlobalFunctions::AddGameXP(world, 1);
    ASSERT_EQ(popupsNamed("LevelUp"), 1);
    EXPECT_EQ(text("Canvas/LevelUp/Level/LevelNbr"), "3");
    EXPECT_EQ(GlobalFunctions::GetCoins(world), 800 + 300);
    EXPECT_EQ(GlobalFunctions::GetGems(world), 10 + 3);
}

TEST_F(ProgressPopupsTest, LevelsReachedWhileTheBonusIsPaidAreTakenAsAnnounced) {
    showTopBar();
    // 1000 XP lies past several thresholds, but one check raises the level by one, so the popup is
    // shown and paid for level 2. Paying coins and gems then refreshes the bar, and the checks in
    // those refreshes carry the level on to 4, where 1000 is below the threshold of 1040. Levels 3
    // and 4 bring neither a popup nor a bonus.
    GlobalFunctions::AddGameXP(world, 1000);
    EXPECT_EQ(text("Canvas/LevelUp/Level/LevelNbr"), "2");
    EXPECT_EQ(GlobalFunctions::GetCoins(world), 1000);
    EXPECT_EQ(GlobalFunctions::GetGems(world), 12);
    EXPECT_EQ(prefs().getInt("Current_Player_XP_LEVEL"), 4) << "the bonus refreshes ran the check";
    EXPECT_EQ(prefs().getInt("ShowLevelUp"), 0);
    EXPECT_EQ(text("Canvas/TopMenuMap/XpContainer/XpImg/LevelText"), "4");
    EXPECT_EQ(text("Canvas/TopMenuMap/XpContainer/XpText"), "1000/1040");
}

TEST_F(ProgressPopupsTest, BonusCoinsAndGemsFlyToTheTopBarWhichPulses) {
    showTopBar();
    GlobalFunctions::AddGameXP(world, 70);
    engine::GameObject* coins = world.find("Canvas/CoinEffect");
    engine::GameObject* gems = world.find("Canvas/GemsEffect");
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(gems, nullptr);
    // The flight must start at the popup's coin value, so both positions are compared as world
    // positions, not relative to their different parents.
    const engine::Vec2 label =
        mustFind(world, "Canvas/LevelUp/Coins/CoinsValue").transform().position();
    EXPECT_NEAR(coins->transform().position().x, label.x, 1e-4);
    EXPECT_NEAR(coins->transform().position().y, label.y, 1e-4);
    ASSERT_GT(coins->childCount(), 0u);
    ASSERT_NE(coins->child(0).getComponent<game::StarEffect>(), nullptr);

    engine::GameObject& coinIcon = mustFind(world, "Canvas/TopMenuMap/CoinsContainer/CoinsImg");
    // Just past the end of the flight: the effects have been removed and the icon is caught while
    // still enlarged. One second later it must be back at exactly its normal size.
    run.seconds(1.05);
    EXPECT_EQ(world.find("Canvas/CoinEffect"), nullptr) << "gone on arrival";
    EXPECT_EQ(world.find("Canvas/GemsEffect"), nullptr);
    EXPECT_GT(coinIcon.transform().localScale().x, 1.05f);
    run.seconds(1.0);
    EXPECT_FLOAT_EQ(coinIcon.transform().localScale().x, 1.0f);
}

TEST_F(ProgressPopupsTest, ShopOpensOnlyWhenTheBalanceFallsShort) {
    // Written straight to the store to test the boundary: a price equal to the balance is
    // affordable, and one gem more is not.
    prefs().setInt("GlobalGems", 30);
    EXPECT_TRUE(GlobalFunctions::checkEnoughGems(world, 30));
    EXPECT_EQ(GlobalFunctions::GetGems(world), 30) << "the check takes nothing";
    EXPECT_EQ(popupsNamed("GemsIAP"), 0);

    EXPECT_FALSE(GlobalFunctions::checkEnoughGems(world, 31));
    EXPECT_EQ(popupsNamed("GemsIAP"), 1);
    EXPECT_TRUE(mustFind(world, "Canvas/GemsIAP").activeInHierarchy());
    // One coin more than the seeded 800. The gem shop is still open, so both shops can be on the
    // canvas together.
    EXPECT_FALSE(GlobalFunctions::checkEnoughCoins(world, 801));
    EXPECT_EQ(popupsNamed("CoinsIAP"), 1);
    EXPECT_EQ(GlobalFunctions::GetCoins(world), 800);

    EXPECT_TRUE(run.tap("Canvas/CoinsIAP/Close"));
    run.frames(1);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_EQ(popupsNamed("CoinsIAP"), 0);
    // Closing one shop must leave the other in place.
    EXPECT_EQ(popupsNamed("GemsIAP"), 1);
}

TEST_F(ProgressPopupsTest, APurchaseTestsGemsBeforeCoinsAndTakesBothOnlyWhenBothSuffice) {
    struct Case {
        int coins, gems, priceCoins, priceGems;
        const char* shop;
    };
    // The first row pays with exactly the amounts needed. In the second, 700 gems fall short of
    // 750; in the third, 9000 coins fall short of 10000. A null shop marks the row that succeeds.
    const Case table[] = {
        {5000, 400, 5000, 400, nullptr},
        {12000, 700, 10000, 750, "GemsIAP"},
        {9000, 800, 10000, 750, "CoinsIAP"},
        {0, 0, 50, 5, "GemsIAP"},  // both short: only the gem shop
    };
    for (const Case& c : table) {
        prefs().setInt("GlobalCoins", c.coins);
        prefs().setInt("GlobalGems", c.gems);
        const bool paid = GlobalFunctions::payCoinsAndGems(world, c.priceCoins, c.priceGems);
        EXPECT_EQ(paid, c.shop == nullptr) << c.coins << "/" << c.gems;
        // A refused purchase must leave both balances untouched, including the one that would have
        // sufficed.
        EXPECT_EQ(GlobalFunctions::GetCoins(world), paid ? c.coins - c.priceCoins : c.coins);
        EXPECT_EQ(GlobalFunctions::GetGems(world), paid ? c.gems - c.priceGems : c.gems);
        EXPECT_EQ(popupsNamed("GemsIAP"), c.shop && std::string(c.shop) == "GemsIAP" ? 1 : 0);
        EXPECT_EQ(popupsNamed("CoinsIAP"), c.shop && std::string(c.shop) == "CoinsIAP" ? 1 : 0);
        // Shops left open would be counted again in the next row, so they are destroyed here and a
        // frame is run to complete that.
        for (const char* shop : {"Canvas/GemsIAP", "Canvas/CoinsIAP"}) {
            if (engine::GameObject* open = world.find(shop)) world.destroy(*open);
        }
        run.frames(1);
    }
}

// A reward that starts to the right of its target, at x 4 against 0, swings to the left by kSwing,
// and one that starts to the left swings to the right. The swing is measured in the reward's own
// position within its container, which makes the flight as a whole.
TEST_F(ProgressPopupsTest, RewardSwingsTowardsItsTargetFirst) {
    const struct {
        float startX;
        float targetX;
        float swing;
    } cases[] = {{4.0f, 0.0f, -game::StarEffect::kSwing}, {-4.0f, 0.0f, game::StarEffect::kSwing}};
    for (const auto& c : cases) {
        engine::GameObject& target = world.createObject("Target", canvas);
        target.transform().setLocalPosition({c.targetX, 3.0f});
        engine::GameObject& container = world.createObject("Flight", canvas);
        container.transform().setLocalPosition({c.startX, -2.0f});
        // The container destroys itself on arrival. A handle can be asked afterwards whether its
        // object is still there, which a plain reference cannot.
        const engine::Handle<engine::GameObject> flight = container.handle();
        engine::GameObject& reward = world.createObject("Reward", &container);
        auto& effect = reward.addComponent<game::StarEffect>();
        effect._target = target.handle();
        effect.time = 1.0f;

        // A quarter of the one-second flight, where the sideways swing is at its full width. The
        // 0.8 s further down takes the total to 1.05 s, just past arrival.
        run.seconds(0.25);
        EXPECT_NEAR(reward.transform().localPosition().x, c.swing, 0.02f) << "from x " << c.startX;
        run.seconds(0.8);
        EXPECT_FALSE(flight) << "the container goes on arrival";
        world.destroy(target);
        run.frames(1);
    }
}

}  // namespace
