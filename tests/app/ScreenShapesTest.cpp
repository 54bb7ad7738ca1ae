#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "backend/AssetRoot.h"
#include "backend/HeadlessTarget.h"
#include "backend/Letterbox.h"
#include "backend/OutputQuad.h"
#include "backend/TextRenderer.h"
#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/render/DrawCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/scenes/LoadScreenScene.h"
#include "game/sound/Settings.h"
#include "game/ui/TurnDeviceCard.h"
#include "support/LevelSceneTest.h"

namespace {

using engine::Vec2;
namespace space = engine::space;

struct Shape {
    const char* name;
    int width;
    int height;
};

// The screens the player meets, each opened as the player opens it, in a world with the game
// started. Used as the fixture of the parameterised suites below.
class ScreenFixture : public testing_support::LevelSceneTest {
public:
    using LevelSceneTest::run;
    using LevelSceneTest::SetUp;
    using LevelSceneTest::TearDown;
    using LevelSceneTest::world;

    // As a player who has started before: the first launch goes on into the first level.
    void openMap() {
        world.preferences()->setInt(game::keys::alreadyStarted, 1);
        load(game::names::mapScene);
        // The map's first loading card lets go.
        secondsUntil([] { return false; }, 4.0);
    }
    void openLevel12() { openLevel(1, 2); }
    void openPausedLevel() {
        openLevel(1, 2);
        closeMission();
        manager()->PauseGame();
        secondsUntil([] { return false; }, 1.0);
    }
    void openInterior() { load(game::names::interiorScene); }
    void openLoadScreen() { load(game::kLoadScreenScene); }
    void openSettings() {
        openMap();
        game::Settings::show(world);
        secondsUntil([] { return false; }, 1.0);
    }

    void TestBody() override {}

    // Every button that can be tapped, outside strips that scroll (their buttons may be
    // scrolled anywhere).
    std::vector<engine::Button*> anchoredButtons() const {
        std::vector<engine::Button*> buttons;
        world.walk([&](engine::GameObject& object) {
            if (!object.activeInHierarchy()) return false;
            if (object.getComponent<engine::ScrollView>()) return false;
            if (auto* button = object.getComponent<engine::Button>()) {
                if (button->interactable) buttons.push_back(button);
            }
            return true;
        });
        return buttons;
    }
};

struct Screen {
    const char* name;
    void (ScreenFixture::*open)();
    bool hasControls = true;
};

void PrintTo(const Screen& s, std::ostream* out) {
    *out << s.name;
}

struct Rect {
    Vec2 min;
    Vec2 max;
};

// An object's rectangle in canvas pixels (y down).
Rect canvasRectOf(const engine::GameObject& object) {
    const engine::Transform& t = object.transform();
    const Vec2 a = space::worldToCanvas(t.worldMatrix().apply(t.rectMin()));
    const Vec2 b = space::worldToCanvas(t.worldMatrix().apply(t.rectMin() + t.size()));
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

bool isUnder(const engine::GameObject* hit, const engine::GameObject& target) {
    for (const engine::GameObject* o = hit; o; o = o->parent()) {
        if (o == &target) return true;
    }
    return false;
}

const Screen kScreens[] = {
    {"Map", &ScreenFixture::openMap},
    {"Level", &ScreenFixture::openLevel12},
    {"PausedLevel", &ScreenFixture::openPausedLevel},
    {"Interior", &ScreenFixture::openInterior},
    {"LoadScreen", &ScreenFixture::openLoadScreen, false},
    {"SettingsPopup", &ScreenFixture::openSettings},
};

const Shape kShapes[] = {
    {"SixteenByNine", 1920, 1080},   {"NineteenAndAHalfByNine", 2340, 1080},
    {"TwentyOneByNine", 2520, 1080}, {"FourByThree", 1440, 1080},
    {"SixteenByTen", 1920, 1200},
};

struct Case {
    Screen screen;
    Shape shape;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.screen.name << " at " << c.shape.name;
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Screen& screen : kScreens) {
        for (const Shape& shape : kShapes) cases.push_back({screen, shape});
    }
    return cases;
}

class ScreenShapes : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        fixture.SetUp();
        fixture.world.setScreenSize({static_cast<float>(GetParam().shape.width),
                                     static_cast<float>(GetParam().shape.height)});
        (fixture.*GetParam().screen.open)();
        fixture.run.frames(2);
    }
    void TearDown() override { fixture.TearDown(); }

    ScreenFixture fixture;
};

// Every control stays in the 16:9 safe area, and a tap where it shows on the screen reaches it
// back through the same fit.
TEST_P(ScreenShapes, ControlsStayInTheSafeAreaAndTapsWhereTheyShowReachThem) {
    const Shape& shape = GetParam().shape;
    const backend::Letterbox fit(shape.width, shape.height);
    const std::vector<engine::Button*> buttons = fixture.anchoredButtons();
    ASSERT_EQ(!buttons.empty(), GetParam().screen.hasControls);
    for (engine::Button* button : buttons) {
        const engine::GameObject& object = button->gameObject();
        const Rect rect = canvasRectOf(object);
        const std::string path = engine::pathOf(object);
        EXPECT_GE(rect.min.x, -0.5f) << path;
        EXPECT_GE(rect.min.y, -0.5f) << path;
        EXPECT_LE(rect.max.x, space::kCanvasWidth + 0.5f) << path;
        EXPECT_LE(rect.max.y, space::kCanvasHeight + 0.5f) << path;

        // Where the window shows the button's centre, in window points of half the pixels.
        const Vec2 centre = (rect.min + rect.max) * 0.5f;
        const Vec2 window = fit.toOutput(centre) * 0.5f;
        const Vec2 tapped = fit.windowToCanvas(
            window, {static_cast<float>(shape.width) / 2, static_cast<float>(shape.height) / 2});
        const engine::GameObject* hit =
            fixture.world.input().hitTest(fixture.world, space::canvasToWorld(tapped));
        // Something drawn over a button (a popup, a card) takes the tap instead: only buttons
        // on top are asked for.
        if (hit && !isUnder(hit, object) && !isUnder(&object, *hit)) continue;
        EXPECT_TRUE(isUnder(hit, object)) << path << " is not hit where it shows";
    }
}

// The scene's backdrop covers the whole window: no pixel of the bars' colour at its edges.
TEST_P(ScreenShapes, TheBackdropCoversTheWholeWindow) {
    const Shape& shape = GetParam().shape;
    engine::DrawList list;
    engine::collectDrawList(fixture.world, list);
    backend::HeadlessTarget target(backend::AssetRoot(testing_support::gameAssetDirectory()),
                                   shape.width / 4, shape.height / 4);
    target.present(list);
    const SDL_Color bar = backend::SdlRenderer::kBarColor;
    const std::uint32_t barPixel = 0xFF000000u | static_cast<std::uint32_t>(bar.r) << 16 |
                                   static_cast<std::uint32_t>(bar.g) << 8 | bar.b;
    const int w = shape.width / 4;
    const int h = shape.height / 4;
    for (const auto& [x, y] : {std::pair{0, 0},
                               {w - 1, 0},
                               {0, h - 1},
                               {w - 1, h - 1},
                               {w / 2, 0},
                               {w / 2, h - 1},
                               {0, h / 2},
                               {w - 1, h / 2}}) {
        EXPECT_NE(target.pixel(x, y), barPixel) << "a bar at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapes, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<Case>& tested) {
                             return std::string(tested.param.screen.name) + tested.param.shape.name;
                         });

class TextSizeWalk : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override { fixture.SetUp(); }
    void TearDown() override { fixture.TearDown(); }

    ScreenFixture fixture;
};

// Lays out every label the world shows at 1920x1080 with the game's font, as the renderer
// would, and fails for each one that leaves its box. Gives the number of labels walked.
class LabelWalk {
public:
    int expectInsideTheirBoxes(const engine::World& world) {
        engine::DrawList list;
        engine::collectDrawList(world, list);
        int walked = 0;
        for (const engine::DrawCommand& command : list.commands()) {
            const auto* label = std::get_if<engine::TextDraw>(&command);
            if (!label || label->text.empty()) continue;
            const backend::PixelRect box = backend::OutputQuad(label->box, fit_).box();
            if (box.empty()) continue;  // a label with no box of its own sets no limit
            const std::optional<backend::PixelRect> placed = text_.placedBlock(*label, fit_);
            if (!placed) {
                ADD_FAILURE() << "no font for \"" << label->text << '"';
                continue;
            }
            ++walked;
            EXPECT_TRUE(placed->x >= box.x && placed->y >= box.y &&
                        placed->x + placed->w <= box.x + box.w &&
                        placed->y + placed->h <= box.y + box.h)
                << '"' << label->text << "\" laid out at " << placed->x << "," << placed->y << " "
                << placed->w << "x" << placed->h << " in " << box.x << "," << box.y << " " << box.w
                << "x" << box.h;
        }
        return walked;
    }

private:
    backend::AssetRoot assets_{testing_support::gameAssetDirectory()};
    backend::HeadlessTarget target_{assets_, 1920, 1080};
    backend::TextRenderer text_{target_.renderer(), assets_.fontFile(), 1 << 20};
    backend::Letterbox fit_{1920, 1080};
};

// At the largest text size no label's laid-out text leaves its box, on any screen.
TEST_P(TextSizeWalk, AtTheLargestSizeNoLabelLeavesItsBox) {
    fixture.world.setTextScale(1.5f);
    (fixture.*GetParam().open)();
    fixture.run.frames(2);
    EXPECT_GE(LabelWalk().expectInsideTheirBoxes(fixture.world), 3)
        << "the screen shows its labels";
}

INSTANTIATE_TEST_SUITE_P(Screens, TextSizeWalk, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& tested) {
                             return std::string(tested.param.name);
                         });

class PopupTextSizeWalk : public testing_support::LevelSceneTest {};

// Every popup template, opened over the map at the largest text size: none of its labels leaves
// its box. What a popup fills in when it starts (counts, prices) is laid out too.
TEST_F(PopupTextSizeWalk, AtTheLargestSizeNoPopupLabelLeavesItsBox) {
    // Opened over the map, the level's own popups miss their level and an unlock popup its
    // restaurant: their captions are laid out all the same.
    for (const char* outOfPlace :
         {"Missing component game::RestaurantManager", "tagged \"mainCharacter\"",
          "UnlockRestaurant: restaurant 1 has no price", "Unlock popup: no picture of"}) {
        expectErrorLine(outOfPlace);
    }
    world.preferences()->setInt(game::keys::alreadyStarted, 1);
    load(game::names::mapScene);
    secondsUntil([] { return false; }, 4.0);
    world.setTextScale(1.5f);
    LabelWalk walk;
    int popups = 0;
    for (const std::string& path : world.resources().templatePaths()) {
        if (path.rfind("Game/", 0) != 0) continue;
        SCOPED_TRACE(path);
        const engine::Handle<engine::GameObject> popup =
            game::GlobalFunctions::openPopup(world, path).handle();
        secondsUntil([] { return false; }, 0.5);
        walk.expectInsideTheirBoxes(world);
        // Effects end by themselves.
        if (engine::GameObject* open = popup.get()) world.destroy(*open);
        run.frames(1);
        ++popups;
    }
    EXPECT_GT(popups, 10);
}

class TurnDeviceCardTest : public testing_support::LevelSceneTest {
protected:
    const std::string cover =
        std::string(game::TurnDeviceCard::kObjectName) + "/" + game::TurnDeviceCard::kCoverName;
};

TEST_F(TurnDeviceCardTest, APortraitScreenCoversThePlayPausesItAndTurningBackLeavesItPaused) {
    using game::GameSetting;
    openLevel(1, 2);
    closeMission();
    run.frames(5);
    ASSERT_EQ(GameSetting::_gameState, GameSetting::GameState::isPlaying);
    EXPECT_FALSE(shown(cover));

    world.setScreenSize({1080, 1920});
    run.frames(2);
    EXPECT_TRUE(shown(cover));
    EXPECT_EQ(GameSetting::_gameState, GameSetting::GameState::isPause);
    EXPECT_TRUE(shown("Canvas/PausePopup"));
    // The card takes every tap, the pause popup's under it too.
    EXPECT_TRUE(isUnder(world.input().hitTest(world, {0, 0}), object(cover)));

    world.setScreenSize({1920, 1080});
    run.frames(2);
    EXPECT_FALSE(shown(cover));
    EXPECT_EQ(GameSetting::_gameState, GameSetting::GameState::isPause)
        << "the player resumes, not the turn";
    EXPECT_TRUE(shown("Canvas/PausePopup"));
}

TEST_F(TurnDeviceCardTest, OnTheMapItOnlyCoversAndASquareOrMinimisedWindowShowsNone) {
    load(game::names::mapScene);
    world.setScreenSize({1080, 1920});
    run.frames(1);
    EXPECT_TRUE(shown(cover));
    for (const Vec2 size : {Vec2{1080, 1080}, Vec2{0, 0}}) {
        world.setScreenSize(size);
        run.frames(1);
        EXPECT_FALSE(shown(cover)) << size.x << "x" << size.y;
    }
}

}  // namespace
