/*
 * Checks the popup shown before a level starts: it pauses the game, shows the level's title, goal
 * and goal icon, and offers three boosters to buy with gems or use from stock. Each test sets the
 * level, stocks and gems first, opens the popup under a canvas, then taps its buttons or calls the
 * popup directly. Results are read from three places: the panels' labels and buttons, the
 * preference store, and the static GameSetting fields that mark a booster as in force. Those
 * statics outlive a test, so SetUp resets them, and tests that open the popup more than once
 * restore what matters between rounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/core/GameSetting.h"
#include "game/customers/MainCharacterBuilder.h"
#include "game/kitchen/UnlockItem.h"
#include "game/meta/MissionPopup.h"
#include "game/progress/GlobalFunctions.h"
#include "game/templates/MissionPopupTemplate.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"
#include "support/SceneTest.h"
#include "support/ScratchStore.h"

namespace {

using game::GameSetting;
using game::GlobalFunctions;
using game::MissionPopup;
using testing_support::mustFind;
using testing_support::mustGet;
using State = GameSetting::GameState;

constexpr const char* kPopup = "Canvas/MissionPopup";

// A level screen before its popup opens: the canvas, the run's persistent object (for the
// sounds), a store in a scratch folder with empty booster stocks, and the level set by the test.
struct MissionPopupTest : testing_support::SceneTest {
    // Borrowed from the world, which owns the object; set anew in SetUp.
    engine::GameObject* canvas = nullptr;

    void SetUp() override {
        // The store has to be open before the frame below, in which GlobalFunctions writes its
        // starting values into it.
        testing_support::openScratchStore(world);
        game::registerMissionPopupTemplate(world);

        canvas = &world.createObject("Canvas");
        canvas->setTag("Canvas");
        engine::GameObject& global = world.createObject("GlobalFunctions");
        global.addComponent<engine::AudioSource>();
        global.addComponent<GlobalFunctions>();
        run.frames(1);  // seeds the store, boosters included
        // Must follow the seeding frame, or the seeded boosters would replace these zeros and the
        // panels would offer stock instead of a purchase.
        setStocks(0, 0, 0);
        setGems(0);

        GameSetting::resetLevelState();
        // Any state but isPause would do: a test that finds isPause then knows that the popup set
        // it.
        GameSetting::_gameState = State::isGameWin;  // what the last level left
        GameSetting::STAR1 = 150;
        GameSetting::levelType = GameSetting::LevelType::Customers;
        // The first level that offers a booster: no-burn is open here while the other two are
        // still locked.
        setLevel(1, 5);
        // Drops what the setup logged, so a test that searches the log sees only its own lines.
        engine::log().clear();
    }

    engine::PreferenceStore& prefs() { return *world.preferences(); }
    void setGems(int gems) { prefs().setInt("GlobalGems", gems); }
    // The third stock is stored as fastCookBoost although its panel is called fastCooking; the
    // tests need both names.
    void setStocks(int noBurn, int profit, int fastCook) {
        prefs().setInt("noBurnBoost", noBurn);
        prefs().setInt("profitBoost", profit);
        prefs().setInt("fastCookBoost", fastCook);
    }
    static void setLevel(int restaurant, int level) {
        GameSetting::currentRestaurant = restaurant;
        GameSetting::currentLevel = level;
    }

    // Opened under the canvas as the level does, after its first frame.
    MissionPopup& open() {
        engine::GameObject& popup = world.instantiate("Game/MissionPopup", canvas);
        run.frames(1);
        return mustGet<MissionPopup>(popup);
    }
    // Run between rounds, because at() finds panels by path and two open popups would share the
    // same one.
    void close(MissionPopup& popup) {
        world.destroy(popup.gameObject());
        run.frames(1);
    }

    engine::GameObject& at(std::string_view path) {
        return mustFind(world, std::string(kPopup) + "/" + std::string(path));
    }
    bool shown(std::string_view path) { return at(path).activeSelf(); }
    std::string text(std::string_view path) {
        return component<engine::Label>(std::string(kPopup) + "/" + std::string(path)).text;
    }
    bool tap(std::string_view path) {
        return run.tap(std::string(kPopup) + "/" + std::string(path));
    }
    bool gemShopOpen() { return world.find("Canvas/GemsIAP") != nullptr; }
    // The cast is to a reference, so an audio output of another type throws instead of giving a
    // false count.
    std::size_t voicesPlaying() {
        return dynamic_cast<engine::SilentAudioOutput&>(world.audio()).voiceCount();
    }
};

// The time limit is set to 90 and the star goal to 150, so the "150" in coinsGoal shows that the
// goal comes from STAR1 even in a level of another type.
TEST_F(MissionPopupTest, OpensPausedWithTheLevelTitleGoalAndGoalIcon) {
    GameSetting::levelType = GameSetting::LevelType::NoBurn;
    GameSetting::TIME_LEVEL = 90;
    setLevel(2, 12);
    int levelTaps = 0;
    // Created before the popup, so it lies beneath it. The lambda counts the taps that get
    // through, and none may.
    engine::GameObject& levelButton =
        game::widgets::makeButton(*canvas, "LevelButton", "UI/button_blue", "", {-800, -440}, [&] {
            ++levelTaps;
        }).gameObject();
    open();
    EXPECT_FALSE(run.tap(levelButton));
    EXPECT_EQ(levelTaps, 0) << "the popup keeps the level's taps";
    EXPECT_EQ(GameSetting::_gameState, State::isPause);
    EXPECT_EQ(text("Ribbon/LevelTitle"), "Level 12");
    EXPECT_EQ(text("coinsGoal"), "150");
    EXPECT_TRUE(shown("LevelTypeContainer/noBurn"));
    EXPECT_FALSE(shown("LevelTypeContainer/coinsIcon"));
    EXPECT_FALSE(shown("LevelTypeContainer/timerIcon"));
    EXPECT_FALSE(shown("LevelTypeContainer/noRun"));
}

TEST_F(MissionPopupTest, BoostersComeInOneByOneInTheFirstRestaurant) {
    struct Case {
        int restaurant, level;
        bool noBurn, profit, fastCook;
    };
    // The levels on both sides of each unlock: in restaurant 1 no-burn comes at level 5, profit at
    // 6 and fast cooking at 7. Restaurant 2 offers all three from level 1, so the level number
    // alone does not decide.
    const Case cases[] = {
        {1, 4, false, false, false}, {1, 5, true, false, false}, {1, 6, true, true, false},
        {1, 7, true, true, true},    {2, 1, true, true, true},
    };
    struct Panel {
        const char* name;
        const char* cost;
        // Points to the Case field that belongs to this panel, so one loop can check all three:
        // for {1, 5} it reads true through noBurn and false through the others.
        bool Case::*offered;
    };
    const Panel panels[] = {{"noBurnBoost", "30", &Case::noBurn},
                            {"profitBoost", "35", &Case::profit},
                            {"fastCooking", "15", &Case::fastCook}};
    for (const Case& c : cases) {
        setLevel(c.restaurant, c.level);
        MissionPopup& popup = open();
        for (const Panel& p : panels) {
            SCOPED_TRACE("restaurant " + std::to_string(c.restaurant) + " level " +
                         std::to_string(c.level) + " " + p.name);
            const std::string panel = p.name;
            const bool offered = c.*p.offered;
            // SetUp left every stock at 0, so a panel has two possible faces here: locked, or for
            // sale. The use button and the count must stay hidden in both.
            EXPECT_EQ(shown(panel + "/Locker"), !offered);
            EXPECT_EQ(shown(panel + "/btn-buy"), offered) << "empty stocks are offered for gems";
            EXPECT_FALSE(shown(panel + "/btn-use"));
            EXPECT_FALSE(shown(panel + "/currentNumber"));
            if (offered) {
                EXPECT_EQ(text(panel + "/btn-buy/cost"), p.cost);
            }
        }
        close(popup);
    }
}

TEST_F(MissionPopupTest, StockInHandIsShownWithItsOwnCountAndAUseButton) {
    setLevel(1, 7);
    // Three different stocks, so a panel that showed another booster's count would be noticed.
    setStocks(2, 0, 5);
    MissionPopup& popup = open();
    EXPECT_EQ(popup.noBurnBoostValue, 2);
    EXPECT_EQ(popup.profitBoostValue, 0);
    EXPECT_EQ(popup.fastCookingValue, 5);
    EXPECT_TRUE(shown("noBurnBoost/btn-use"));
    EXPECT_FALSE(shown("noBurnBoost/btn-buy"));
    EXPECT_TRUE(shown("noBurnBoost/currentNumber"));
    EXPECT_EQ(text("noBurnBoost/currentNumber"), "X2");
    EXPECT_TRUE(shown("profitBoost/btn-buy"));
    EXPECT_EQ(text("fastCooking/currentNumber"), "X5");
}

TEST_F(MissionPopupTest, BuyingWithExactlyEnoughGemsSpendsThemAllForThree) {
    // The panel's name and the store key are kept apart because they differ for fast cooking.
    struct Case {
        const char* panel;
        const char* key;
        int cost;
    };
    setLevel(2, 1);
    for (const Case& c :
         {Case{"noBurnBoost", "noBurnBoost", 30}, Case{"profitBoost", "profitBoost", 35},
          Case{"fastCooking", "fastCookBoost", 15}}) {
        SCOPED_TRACE(c.panel);
        const std::string panel = c.panel;
        // Exactly the price, the smallest sum that buys: 30 - 30 leaves 0 gems and the stock goes
        // from 0 to 3. A check that asked for more than the price would open the gem shop instead.
        setGems(c.cost);
        MissionPopup& popup = open();
        EXPECT_TRUE(tap(panel + "/btn-buy"));
        EXPECT_EQ(GlobalFunctions::GetGems(world), 0);
        EXPECT_EQ(prefs().getInt(c.key), 3);
        EXPECT_TRUE(shown(panel + "/btn-use"));
        EXPECT_FALSE(shown(panel + "/btn-buy"));
        EXPECT_TRUE(shown(panel + "/currentNumber"));
        EXPECT_EQ(text(panel + "/currentNumber"), "X3");
        EXPECT_FALSE(gemShopOpen());
        close(popup);
    }
    EXPECT_FALSE(GameSetting::burnBoostActive || GameSetting::profitBoostActive ||
                 GameSetting::fastCookBoostActive)
        << "buying does not use";
}

TEST_F(MissionPopupTest, TooFewGemsOpenTheGemShopAndChangeNothing) {
    // One gem below the no-burn price of 30.
    setGems(29);
    open();
    EXPECT_TRUE(tap("noBurnBoost/btn-buy"));
    EXPECT_TRUE(gemShopOpen());
    EXPECT_EQ(GlobalFunctions::GetGems(world), 29);
    EXPECT_EQ(prefs().getInt("noBurnBoost"), 0);
    EXPECT_TRUE(shown("noBurnBoost/btn-buy"));
    EXPECT_FALSE(shown("noBurnBoost/btn-use"));
    EXPECT_FALSE(shown("noBurnBoost/currentNumber"));
}

TEST_F(MissionPopupTest, BoughtBoosterCanBeUsedAtOnce) {
    // The purchase leaves 100 - 30 = 70 gems and a stock of 3; using one at once leaves 2, without
    // opening the popup again.
    setGems(100);
    open();
    tap("noBurnBoost/btn-buy");
    EXPECT_TRUE(tap("noBurnBoost/btn-use"));
    EXPECT_EQ(prefs().getInt("noBurnBoost"), 2);
    EXPECT_EQ(text("noBurnBoost/currentNumber"), "X2");
    EXPECT_TRUE(GameSetting::burnBoostActive);
    EXPECT_EQ(GlobalFunctions::GetGems(world), 70);
}

TEST_F(MissionPopupTest, UsingTheLastOneLeavesNoneAndTheNextLevelOffersItForGems) {
    setStocks(1, 0, 0);
    MissionPopup& popup = open();
    EXPECT_TRUE(tap("noBurnBoost/btn-use"));
    EXPECT_EQ(prefs().getInt("noBurnBoost"), 0);
    EXPECT_EQ(text("noBurnBoost/currentNumber"), "X0");
    // With the last one used, the panel keeps its count at X0 and shows neither button, so the
    // booster in force cannot be bought again in this popup.
    EXPECT_TRUE(shown("noBurnBoost/currentNumber"));
    EXPECT_FALSE(shown("noBurnBoost/btn-use"));
    EXPECT_FALSE(shown("noBurnBoost/btn-buy"));
    EXPECT_TRUE(GameSetting::burnBoostActive);
    EXPECT_FALSE(GameSetting::profitBoostActive);
    close(popup);

    GameSetting::burnBoostActive = false;  // as the next level load leaves it
    open();
    // The stock is still 0 but the booster is no longer in force, so the panel goes back to
    // selling.
    EXPECT_TRUE(shown("noBurnBoost/btn-buy"));
    EXPECT_FALSE(shown("noBurnBoost/btn-use"));
}

TEST_F(MissionPopupTest, FastCookShowsItsOwnStockAfterUse) {
    setLevel(1, 7);
    // The stocks differ, so X1 can only come from fast cooking's own 2 less 1.
    setStocks(4, 6, 2);
    open();
    EXPECT_TRUE(tap("fastCooking/btn-use"));
    EXPECT_EQ(text("fastCooking/currentNumber"), "X1");
    EXPECT_EQ(prefs().getInt("fastCookBoost"), 1);
    EXPECT_EQ(prefs().getInt("noBurnBoost"), 4);
    EXPECT_EQ(prefs().getInt("profitBoost"), 6);
    EXPECT_EQ(text("noBurnBoost/currentNumber"), "X4");
    EXPECT_EQ(text("profitBoost/currentNumber"), "X6");
    EXPECT_TRUE(GameSetting::fastCookBoostActive);
    EXPECT_FALSE(GameSetting::burnBoostActive);
    EXPECT_FALSE(GameSetting::profitBoostActive);
}

// Calls the popup's methods directly, past the buttons, to show that they check for themselves
// whether the booster is known, unlocked, in stock or already in force.
TEST_F(MissionPopupTest, CallsNoButtonOffersChangeNothing) {
    setLevel(1, 5);
    setStocks(2, 0, 0);
    setGems(100);
    MissionPopup& popup = open();
    // Unknown types, the panel's name instead of its type, and a booster still locked.
    for (std::string_view type : {"turboBoost", "", "fastCooking", "fastCookBoost"}) {
        popup.UseBooster(type);
        popup.BuyBooster(type);
    }
    // A booster in stock is not for sale, and one in force is not used again.
    popup.BuyBooster("noBurnBoost");
    popup.UseBooster("noBurnBoost");
    // The first call took the stock from 2 to 1 and put the booster in force; this one must leave
    // it at 1.
    popup.UseBooster("noBurnBoost");
    EXPECT_EQ(GlobalFunctions::GetGems(world), 100);
    EXPECT_EQ(prefs().getInt("noBurnBoost"), 1);
    EXPECT_EQ(prefs().getInt("fastCookBoost"), 0);
    EXPECT_TRUE(GameSetting::burnBoostActive);
    EXPECT_FALSE(GameSetting::fastCookBoostActive);
    EXPECT_TRUE(shown("fastCooking/Locker"));
    EXPECT_FALSE(shown("fastCooking/btn-use"));
    EXPECT_FALSE(gemShopOpen());

    // Bought once, the offer is gone: a second call does not charge again.
    popup.BuyBooster("profitBoost");
    popup.BuyBooster("profitBoost");
    EXPECT_EQ(GlobalFunctions::GetGems(world), 100) << "profit is still locked at level 5";
    // Changed while the popup is open: the lock is judged at the time of the call, not when the
    // popup opened. The first purchase then costs 35, leaving 65 gems, and the second is refused
    // because three are now in stock.
    setLevel(1, 6);
    popup.BuyBooster("profitBoost");
    popup.BuyBooster("profitBoost");
    EXPECT_EQ(GlobalFunctions::GetGems(world), 65);
    EXPECT_EQ(prefs().getInt("profitBoost"), 3);
}

TEST_F(MissionPopupTest, WithoutAStoreEveryStockIsEmptyAndNothingCanBeBought) {
    expectErrorLine("MissionPopup: no store");
    // Removed before the popup opens. From here on prefs() would dereference null, so the checks
    // below read the popup's fields and the screen instead.
    world.setPreferences(nullptr);
    setLevel(2, 1);
    MissionPopup& popup = open();
    EXPECT_TRUE(shown("noBurnBoost/btn-buy"));
    EXPECT_TRUE(shown("fastCooking/btn-buy"));
    // The button does take the tap, but nothing is bought. The gem shop stays shut as well, unlike
    // with too few gems.
    EXPECT_TRUE(tap("profitBoost/btn-buy"));
    EXPECT_EQ(popup.profitBoostValue, 0);
    EXPECT_TRUE(shown("profitBoost/btn-buy"));
    EXPECT_FALSE(gemShopOpen());
    EXPECT_TRUE(engine::log().contains("MissionPopup: no store"));
}

TEST_F(MissionPopupTest, PlayResumesTheLevelAndBadgesTheChefsUnlockedPlates) {
    // The second round is the control: the same plates without the booster must get no badge.
    for (bool profit : {true, false}) {
        SCOPED_TRACE(profit ? "profit in force" : "no profit");
        game::buildMainCharacter(*canvas, {0, 300}, 1.0f);
        const std::string dishes = "Canvas/mainCharacterContainer/mainCharacter/Dishes/";
        // One plate locked and one not, so the badge has to follow the plate's own state as well
        // as the booster.
        mustGet<game::UnlockItem>(world, dishes + "RightHand").Unlocked = false;
        setStocks(0, 1, 0);
        setLevel(1, 6);
        open();
        // Stops time, so the scale of 1 found after the tap must have been set by the play button.
        world.time().setTimeScale(0.0f);
        if (profit) {
            EXPECT_TRUE(tap("profitBoost/btn-use"));
        }
        EXPECT_EQ(GameSetting::_gameState, State::isPause);

        // Counted right before the play tap, so a sound still running from the booster's button is
        // part of both numbers.
        const std::size_t voicesBefore = voicesPlaying();
        EXPECT_TRUE(tap("btn-play"));
        EXPECT_EQ(GameSetting::_gameState, State::isPlaying);
        EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
        EXPECT_EQ(mustFind(world, dishes + "LeftHand/ProfitBioImage").activeSelf(), profit);
        EXPECT_FALSE(mustFind(world, dishes + "RightHand/ProfitBioImage").activeSelf());
        EXPECT_EQ(voicesPlaying(), voicesBefore + 1) << "the click";
        run.seconds(game::PopupPresenter::kCloseSeconds);
        EXPECT_EQ(world.find(kPopup), nullptr);

        // The next round builds the character again under the same path, and the lookups must find
        // the new one.
        world.destroy(mustFind(world, "Canvas/mainCharacterContainer"));
        // A static that closing the popup leaves set; carried over, it would badge the plate in
        // the round that expects none.
        GameSetting::profitBoostActive = false;
        run.seconds(2.0);  // the click dies away before the next round counts voices
    }
}

}  // namespace
