/*
 * Drives four pieces of the game that lead players to rewards or outside pages: the social rewards
 * popup, the rating prompt, the cross-promotion button and the daily reward badge. A shared
 * fixture puts a recording link opener in place of the real one, so the tests can see which pages
 * would have opened. Each part is built under the canvas with only the nodes it needs, started by
 * playing a frame, then judged by the prefs, the wallet, the recorded links and the nodes shown.
 * What must outlast one visit, such as a paid reward or a start count, is checked in the prefs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/ProgressWorld.h"
#include "game/progress/RoundTripTime.h"
#include "game/progress/StoreKeys.h"
#include "game/rewards/CrossPromoBtn.h"
#include "game/rewards/DailyRewardTable.h"
#include "game/rewards/DailyRewardWarning.h"
#include "game/rewards/DailyRewards.h"
#include "game/rewards/FBFree.h"
#include "game/templates/RateUsTemplate.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"
#include "platform/CrossPromotion.h"
#include "platform/LinkOpener.h"

namespace {

using game::GlobalFunctions;
using testing_support::mustFind;
namespace keys = game::keys;
namespace w = game::widgets;

// The popup appears on the canvas under the last part of this name, which is what the lookups and
// rewardPopups() search for.
constexpr const char* kRewardPopup = "Game/FBRewardForTest";

class SocialHooksTest : public progress_test::ProgressWorld {
protected:
    engine::GameObject* canvas = nullptr;

    // Not owned: the recorder belongs to the platform layer once SetUp has handed it over, and
    // this pointer only reads from it.
    platform::RecordingLinkOpener* opener = nullptr;

    void SetUp() override {
        ProgressWorld::SetUp();
        auto recorder = std::make_unique<platform::RecordingLinkOpener>();
        // Taken before the move, after which the unique_ptr is empty.
        opener = recorder.get();
        platform::setLinkOpener(std::move(recorder));
        // The pages as the game's settings give them: only web links are opened.
        game::TextSettings text = game::GameConstant::text();
        text.FB_LINK = "https://social.example/brasova";
        text.RATING_LINK = "https://store.example/brasova";
        // The text settings are reached through a static call, not through the world, so they are
        // put in place before the run starts.
        game::GameConstant::setText(text);
        canvas = &makeCanvas();
        startRun();
    }

    const std::vector<std::string>& links() { return opener->opened; }
};

// --- The social rewards popup ---------------------------------------------------------

class FBFreeTest : public SocialHooksTest {
protected:
    game::FBFree* popup = nullptr;

    void SetUp() override {
        SocialHooksTest::SetUp();
        world.resources().registerTemplate(kRewardPopup, [](engine::GameObject& root) {
            w::makeLabel(w::makeNode(root, "Coins", {0, 0}), "CoinsValue", "", 40, {0, 0}, {});
            w::makeLabel(w::makeNode(root, "Gems", {0, 0}), "GemsValue", "", 40, {0, 0}, {});
        });
        engine::GameObject& object = world.createObject("FBFree", canvas);
        popup = &object.addComponent<game::FBFree>();
        popup->PopupToShow = kRewardPopup;
        popup->coinsLike =
            w::makeLabel(object, "coinsLike", "", 40, {}, {}).handleAs<engine::Label>();
        popup->gemsInvite =
            w::makeLabel(object, "gemsInvite", "", 40, {}, {}).handleAs<engine::Label>();
        popup->LikeBtn = w::makeButton(object, "LikeBtn", "UI/button_blue", "Like", {}, [] {})
                             .gameObject()
                             .handle();
    }

    // Walks the canvas's direct children, because a lookup by path would find one popup and say
    // nothing about a second of the same name.
    int rewardPopups() {
        int count = 0;
        for (std::size_t i = 0; i < canvas->childCount(); ++i) {
            count += canvas->child(i).name() == "FBRewardForTest";
        }
        return count;
    }
};

TEST_F(FBFreeTest, ShowsTheAmountsAndRelabelsLikeForALoggedInPlayer) {
    // Set before the first frame, in which the popup starts and picks the button's label.
    prefs().setInt(keys::fbLoggedIn, 1);
    run.frames(1);
    EXPECT_EQ(popup->coinsLike->text, "200");
    EXPECT_EQ(popup->gemsInvite->text, "1");
    EXPECT_EQ(component<engine::Label>("Canvas/FBFree/LikeBtn/Label").text, game::FBFree::kLiked);
}

TEST_F(FBFreeTest, TheLikeRewardIsPaidOnceAndOpensThePageOnce) {
    run.frames(1);
    EXPECT_EQ(component<engine::Label>("Canvas/FBFree/LikeBtn/Label").text, "Like");
    const int coins = GlobalFunctions::GetCoins(world);
    const int gems = GlobalFunctions::GetGems(world);
    popup->fbLike();
    EXPECT_EQ(GlobalFunctions::GetCoins(world), coins + 200);
    EXPECT_EQ(GlobalFunctions::GetGems(world), gems + 1);
    EXPECT_EQ(links(), std::vector<std::string>{game::GameConstant::text().FB_LINK});
    EXPECT_EQ(component<engine::Label>("Canvas/FBRewardForTest/Coins/CoinsValue").text, "200");
    EXPECT_EQ(component<engine::Label>("Canvas/FBRewardForTest/Gems/GemsValue").text, "1");
    EXPECT_EQ(prefs().getInt(keys::fbAlreadyLiked), 1);

    // The stored "already liked" mark must stop all three effects of a second call: the payment,
    // the link and the reward popup.
    popup->fbLike();
    EXPECT_EQ(GlobalFunctions::GetCoins(world), coins + 200);
    EXPECT_EQ(GlobalFunctions::GetGems(world), gems + 1);
    EXPECT_EQ(links().size(), 1u);
    EXPECT_EQ(rewardPopups(), 1);
}

// --- The rating prompt ----------------------------------------------------------------

struct RatingAnswer {
    // Used as the test's name, so letters and digits only.
    const char* name;
    std::vector<std::string> taps;  // under Canvas/RateUs
    bool rated;                     // "Rating" is set: never offered again
    int storeLinks;
    // Whether the thank-you popup stands on the canvas after the prompt has closed.
    bool thanked;
};

void PrintTo(const RatingAnswer& a, std::ostream* out) {
    *out << a.name;
}

class RatingPrompt : public SocialHooksTest, public testing::WithParamInterface<RatingAnswer> {};

// Plays the taps one by one, with a frame after each so that a tap can reveal the button the next
// one needs. The review form starts hidden, so its send button can be reached only after the
// dislike tap.
TEST_P(RatingPrompt, RecordsTheAnswerEitherWay) {
    const RatingAnswer& a = GetParam();
    GlobalFunctions::openPopup(world, game::kRateUsTemplate);
    run.frames(1);
    EXPECT_FALSE(
        mustFind(world, std::string("Canvas/RateUs/") + game::kRateUsReviewForm).activeSelf());
    for (const std::string& tap : a.taps) {
        ASSERT_TRUE(run.tap("Canvas/RateUs/" + tap)) << tap;
        run.frames(1);
    }
    // The prompt stays in the world while its closing animation plays, so the lookup below has to
    // wait for that time to pass.
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_EQ(world.find("Canvas/RateUs"), nullptr) << "every answer closes the prompt";
    // Looks for the key itself: putting the answer off must leave no entry at all, not an entry of
    // 0.
    EXPECT_EQ(prefs().hasKey(keys::rating), a.rated);
    if (a.rated) {
        EXPECT_EQ(prefs().getInt(keys::rating), 1);
    }
    EXPECT_EQ(static_cast<int>(links().size()), a.storeLinks);
    // Guards front(), which must not be called on an empty list.
    if (a.storeLinks) {
        EXPECT_EQ(links().front(), game::GameConstant::text().RATING_LINK);
    }
    EXPECT_EQ(world.find("Canvas/FeedbackThanks") != nullptr, a.thanked);
}

// Rating opens the store page without thanks, disliking and sending gives thanks without the store
// page, and both are stored as rated. Only the "later" answer leaves the question open.
INSTANTIATE_TEST_SUITE_P(
    Rating, RatingPrompt,
    testing::Values(RatingAnswer{"RateOpensTheStorePage", {game::kRateUsRate}, true, 1, false},
                    RatingAnswer{"DislikeThenSendIsRatedToo",
                                 {game::kRateUsDislike,
                                  std::string(game::kRateUsReviewForm) + "/" + game::kRateUsSend},
                                 true,
                                 0,
                                 true},
                    RatingAnswer{"LaterAsksAgainNextTime", {game::kRateUsLater}, false, 0, false}),
    [](const testing::TestParamInfo<RatingAnswer>& param) {
        return std::string(param.param.name);
    });

// --- The cross-promotion button -------------------------------------------------------

// A seed whose first number is below the chance, or not.
std::uint64_t seedWhoseFirstDraw(const std::function<bool(double)>& wanted) {
    // Tries seeds from 1 upwards and has no upper limit, so the condition must be one that some
    // first draw can meet.
    for (std::uint64_t seed = 1;; ++seed) {
        // Relies on a generator built with a seed giving the same first number as the world's
        // generator after setSeed with that seed.
        engine::Random probe(seed);
        if (wanted(static_cast<double>(probe.value()))) return seed;
    }
}

class CrossPromoBtnTest : public SocialHooksTest {
protected:
    // Starts a fresh button (as every map arrival does); true when it opened its popup.
    bool startButton(std::uint64_t seed) {
        // Seeded just before the button is made, so that the button's chance is decided by the
        // first draw. Another draw in between would make the chosen seeds meaningless.
        world.random().setSeed(seed);
        engine::GameObject& popup = world.createObject("CrossPromotion", canvas);
        auto& promotion = popup.addComponent<platform::CrossPromotion>();
        promotion.text = w::makeLabel(popup, "Text", "", 40, {}, {}).handleAs<engine::Label>();
        // Hidden first, so that an active popup after the frame can only be the button's doing.
        popup.setActive(false);
        engine::GameObject& button = world.createObject("MoreGames", canvas);
        button.addComponent<game::CrossPromoBtn>().CrossPopupToShow = popup.handle();
        run.frames(1);
        const bool opened = popup.activeSelf();
        if (opened) {
            EXPECT_EQ(promotion.shownCount(), 1u);
            EXPECT_EQ(promotion.text->text, platform::CrossPromotion::kOwnCards[0]);
        }
        // Both objects go, so the next call starts from a clean scene. The start count lives in
        // the prefs and carries on from call to call.
        world.destroy(button);
        world.destroy(popup);
        run.frames(1);
        return opened;
    }
};

TEST_F(CrossPromoBtnTest, OpensByItselfOnlyFromTheSixthStartOnAndOnlyWithinItsChance) {
    // Both seeds are picked around the chance of 0.3, which takes luck out of the test: lucky
    // draws below it, unlucky at or above it.
    const std::uint64_t lucky = seedWhoseFirstDraw([](double v) { return v < 0.3; });
    const std::uint64_t unlucky = seedWhoseFirstDraw([](double v) { return v >= 0.3; });
    std::vector<bool> opened;
    for (int start = 1; start <= 7; ++start) opened.push_back(startButton(lucky));
    EXPECT_EQ(opened, (std::vector<bool>{false, false, false, false, false, true, true}));
    EXPECT_EQ(prefs().getInt(keys::showMoreGames), 7);
    EXPECT_FALSE(startButton(unlucky));
    prefs().setInt(keys::showMoreGamesBtnClicked, 1);
    EXPECT_FALSE(startButton(lucky)) << "a player who pressed the button is not shown it";
    // Seven starts in the loop, the unlucky one and the one after the press make 9, so starts that
    // show nothing are counted too.
    EXPECT_EQ(prefs().getInt(keys::showMoreGames), 9);
}

// --- The daily reward badge -----------------------------------------------------------

class DailyBadgeTest : public SocialHooksTest {
protected:
    engine::GameObject* sign = nullptr;

    void SetUp() override {
        SocialHooksTest::SetUp();
        std::vector<game::Reward> days(7, game::Reward{"coins", 10, 0, 0, 0, 0, 0, "UI/heart"});
        world.createObject("DailyRewardTable").addComponent<game::DailyRewardTable>().rewards =
            days;
    }

    // Builds a new button with its hidden sign and plays the frame in which the badge decides.
    // Each call points sign at the newest one. Prefs that should affect the decision have to be
    // set before it.
    game::DailyRewardWarning& startBadge() {
        engine::GameObject& button = world.createObject("CalendarButton", canvas);
        sign = &w::makeNode(button, "Warning", {0, 0});
        sign->setActive(false);
        auto& badge = button.addComponent<game::DailyRewardWarning>();
        badge.warningSign = sign->handle();
        run.frames(1);
        return badge;
    }
};

TEST_F(DailyBadgeTest, ShowsWhileARewardWaitsAndHidesOnRequest) {
    game::DailyRewardWarning& badge = startBadge();
    EXPECT_TRUE(sign->activeSelf()) << "a new player's day 1 waits";
    badge.hideWarningSign();
    EXPECT_FALSE(sign->activeSelf());
}

TEST_F(DailyBadgeTest, StaysHiddenTheDayOfAClaim) {
    // Day 2 was claimed 3 hours ago, well within the 24-hour wait, so no reward is due.
    prefs().setInt(keys::lastReward, 2);
    prefs().setString(keys::lastRewardTime, game::roundTripTime::formatLocal(
                                                progress_test::kStart - std::chrono::hours{3}));
    startBadge();
    EXPECT_FALSE(sign->activeSelf());
    // The model it made is the one found from then on.
    game::DailyRewards* made = world.findObjectOfType<game::DailyRewards>();
    ASSERT_NE(made, nullptr);
    // A second badge must use the model the first one made; two models could disagree about what
    // is due.
    startBadge();
    EXPECT_EQ(&game::DailyRewards::instance(world), made);
}

}  // namespace
