/*
 * Checks how a popup grows in over the screen, keeps taps from what lies below, shrinks away and
 * returns after being hidden. The fixture lays a full-screen button under the popups to count the
 * taps that get past them, and registers a template that openPopup builds from. A test opens a
 * popup, steps frames or seconds, then reads its scale, its shade or the tap count. The last two
 * tests go through PopupShowHide instead of calling the presenter directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/PopupShowHide.h"
#include "game/ui/WidgetFactory.h"
#include "support/SceneTest.h"

namespace {

using game::PopupPresenter;
using testing_support::mustFind;
using testing_support::mustGet;

constexpr const char* kTemplate = "Test/Popup";
constexpr const char* kPopup = "Canvas/Popup";
// Away from the popup's card, over the screen under it.
constexpr engine::Vec2 kCorner{60, 60};

// A canvas with a button over the whole screen under the popups, and a popup template: the
// game's backdrop and presenter with a small card.
class PopupPresenterTest : public testing_support::SceneTest {
protected:
    engine::GameObject* canvas = nullptr;
    // Shared with the button's listener, which holds its own copy of the pointer, so the count
    // outlives whichever of the fixture and the button goes first.
    std::shared_ptr<int> tapsBelow = std::make_shared<int>(0);

    void SetUp() override {
        canvas = &world.createObject("Canvas");
        canvas->setTag("Canvas");
        engine::ColorRect& below =
            game::widgets::makeRect(*canvas, "Below", engine::Color::white(), {0, 0}, {1920, 1080});
        below.gameObject().addComponent<engine::Button>().addListener(
            [count = tapsBelow] { ++*count; });
        world.resources().registerTemplate(kTemplate, [](engine::GameObject& popup) {
            PopupPresenter::present(popup);
            game::widgets::makeRect(popup, "Card", game::palette::kCream, {0, 0}, {600, 400});
        });
        run.frames(1);
    }

    // Runs one frame so the popup has been stepped once before a test looks at it. The reference
    // dies with the popup, so it must not be used once a close has run its full time.
    PopupPresenter& open() {
        game::GlobalFunctions::openPopup(world, kTemplate);
        run.frames(1);
        return mustGet<PopupPresenter>(world, kPopup);
    }

    float scale() { return mustFind(world, kPopup).transform().localScale().x; }
    const engine::GameObject& backdrop() {
        return mustFind(world, std::string(kPopup) + "/" + PopupPresenter::kBackdrop);
    }
    float shade() { return mustGet<engine::ColorRect>(backdrop()).color().a; }
};

TEST_F(PopupPresenterTest, GrowsOverAPausedGameWithItsBackdropCoveringTheScreen) {
    world.time().setTimeScale(0.0f);  // popups over the paused level move on real time
    PopupPresenter& presenter = open();
    run.seconds(PopupPresenter::kOpenSeconds / 2);
    EXPECT_FALSE(presenter.settled());
    EXPECT_GT(scale(), PopupPresenter::kStartScale);
    EXPECT_LT(shade(), game::palette::kShade.a);
    // The backdrop is a child of the popup, yet must not shrink with it: while the popup stands at
    // 0.8, say, the backdrop needs a local scale of 1.25 to come out at 1.
    EXPECT_NEAR(backdrop().transform().lossyScale().x, 1.0f, 1e-4f) << "the whole screen";
    run.tapAt(kCorner);
    EXPECT_EQ(*tapsBelow, 0) << "the backdrop keeps taps from the screen below";

    // With the half already run this makes one and a half times kOpenSeconds, so frame rounding
    // cannot leave the popup just short of its end.
    run.seconds(PopupPresenter::kOpenSeconds);
    EXPECT_TRUE(presenter.settled());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(shade(), game::palette::kShade.a);
}

TEST_F(PopupPresenterTest, ClosingLetsTapsThroughAtOnceAndThenGoes) {
    PopupPresenter& presenter = open();
    run.seconds(PopupPresenter::kOpenSeconds);
    presenter.close();
    // No frame has run since close(), so the state must change within the call itself.
    EXPECT_FALSE(presenter.settled());
    run.tapAt(kCorner);
    EXPECT_EQ(*tapsBelow, 1) << "a popup on its way out catches no tap";
    EXPECT_NE(world.find(kPopup), nullptr) << "still shrinking";
    run.seconds(PopupPresenter::kCloseSeconds);
    EXPECT_EQ(world.find(kPopup), nullptr);
}

TEST_F(PopupPresenterTest, AHiddenPopupComesInAgainWhenShown) {
    PopupPresenter& presenter = open();
    engine::GameObject& popup = presenter.gameObject();
    popup.setActive(false);  // the pause popup is hidden so, kept for the next pause
    run.frames(1);
    // Activation alone must start the entrance: nothing calls open() again, and the same presenter
    // is still there because hiding destroys nothing.
    popup.setActive(true);
    run.frames(1);
    EXPECT_FALSE(presenter.settled());
    run.seconds(PopupPresenter::kOpenSeconds);
    EXPECT_TRUE(presenter.settled());
    run.tapAt(kCorner);
    EXPECT_EQ(*tapsBelow, 0) << "shown again, it takes taps again";
}

TEST_F(PopupPresenterTest, ShowHideOpensTheOnlyEntryAndClosesThroughThePresenter) {
    auto& showHide = canvas->addComponent<game::PopupShowHide>();
    showHide.PopupsToShow = {kTemplate};
    // With one entry in the list every draw must give that entry, whatever the seed.
    for (int draw = 0; draw < 5; ++draw) {
        world.random().setSeed(static_cast<std::uint64_t>(draw));
        showHide.showRandomPopup();
        EXPECT_EQ(showHide.RandomPopupToShow, kTemplate);
    }
    run.frames(1);
    std::vector<engine::GameObject*> opened;
    // The first child is the button below, which has no presenter, so only the popups are
    // gathered, in the order they stand under the canvas.
    for (std::size_t i = 0; i < canvas->childCount(); ++i) {
        if (canvas->child(i).getComponent<PopupPresenter>()) opened.push_back(&canvas->child(i));
    }
    ASSERT_EQ(opened.size(), 5u);

    showHide.PopupInScene = opened[0]->handle();
    showHide.hideWithoutDestroy();
    showHide.PopupInScene = opened[1]->handle();
    // This popup is destroyed once its close has run, so opened[1] dangles after the wait and only
    // opened[0] may be read there.
    showHide.hidePopup();
    run.seconds(PopupPresenter::kCloseSeconds + 0.05);
    EXPECT_FALSE(opened[0]->activeSelf());
    EXPECT_FALSE(opened[0]->isDestroyed()) << "kept for showing again";
    EXPECT_EQ(canvas->childCount(), 1u + 4u) << "the screen below and four popups";
}

TEST_F(PopupPresenterTest, ShowHideSaysWhatItLacks) {
    auto& showHide = canvas->addComponent<game::PopupShowHide>();
    // The component is fresh, with neither a list to draw from nor a popup to hide. Each call must
    // log its line and leave the canvas with the button as its one child.
    expectErrorLine("PopupShowHide: no popups to draw from on Canvas");
    expectErrorLine("PopupShowHide: nothing to hide on Canvas");
    showHide.showRandomPopup();
    showHide.hidePopup();
    EXPECT_EQ(canvas->childCount(), 1u);
}

}  // namespace
