#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "game/core/SceneNames.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/PopupPresenter.h"
#include "support/LevelSceneTest.h"

namespace {

// The smallest target a fingertip hits reliably, in design-canvas pixels.
constexpr float kSmallestTarget = 96.0f;

struct CanvasBox {
    float left = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();

    void add(engine::Vec2 px) {
        left = std::min(left, px.x);
        right = std::max(right, px.x);
        top = std::min(top, px.y);
        bottom = std::max(bottom, px.y);
    }
    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

bool catchesTaps(const engine::GameObject& object) {
    bool caught = false;
    object.forEachComponent<const engine::RaycastTarget>(
        [&](const engine::RaycastTarget& target, const engine::Component& component) {
            caught |= component.enabled() && target.catchesPointer();
        });
    return caught;
}

bool hasHandler(const engine::GameObject& object) {
    bool found = false;
    object.forEachComponent<const engine::PointerHandler>(
        [&](const engine::PointerHandler&, const engine::Component& component) {
            found |= component.enabled();
        });
    return found;
}

void addRect(const engine::GameObject& object, CanvasBox& box) {
    const engine::Transform& t = object.transform();
    const engine::Affine2 m = t.worldMatrix();
    const engine::Vec2 lo = t.rectMin();
    const engine::Vec2 size = t.size();
    for (const engine::Vec2 corner :
         {lo, engine::Vec2{lo.x + size.x, lo.y}, engine::Vec2{lo.x, lo.y + size.y}, lo + size}) {
        box.add(engine::space::worldToCanvas(m.apply(corner)));
    }
}

// Where a tap reaches `button`: the catching rectangles at or under it whose nearest handler
// is the button's, as the input resolves a tap.
void addTapArea(const engine::GameObject& object, const engine::GameObject& button,
                CanvasBox& box) {
    if (&object != &button && hasHandler(object)) return;  // taps there go to another handler
    if (catchesTaps(object)) addRect(object, box);
    for (std::size_t i = 0; i < object.childCount(); ++i) addTapArea(object.child(i), button, box);
}

// "path (w x h)" for every button at or under `object` smaller than a fingertip, shown or
// not: the screens a scene holds hidden (a level's result popups) are checked with it.
void addSmallButtons(const engine::GameObject& object, std::vector<std::string>& small) {
    if (object.getComponent<engine::Button>()) {
        CanvasBox box;
        addTapArea(object, object, box);
        if (box.width() < kSmallestTarget || box.height() < kSmallestTarget) {
            std::ostringstream line;
            line << engine::pathOf(object) << " (" << box.width() << " x " << box.height() << ")";
            small.push_back(line.str());
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) addSmallButtons(object.child(i), small);
}

std::string listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

class TapTargetSizeTest : public testing_support::LevelSceneTest {
protected:
    // Every button of the live scenes, or of `root` alone.
    void expectFingerSized(const std::string& screen, const engine::GameObject* root = nullptr) {
        std::vector<std::string> small;
        if (root) {
            addSmallButtons(*root, small);
        } else {
            world.walk([&](const engine::GameObject& object) {
                if (object.parent()) return false;  // a root: its subtree is walked below
                addSmallButtons(object, small);
                return false;
            });
        }
        EXPECT_TRUE(small.empty()) << screen << ": buttons under " << kSmallestTarget
                                   << " design pixels:" << listed(small);
    }

    // Opens each of `paths` on the scene in play, one at a time, and checks its buttons.
    // Gives back those that cannot be opened there (a level's own need a level around them).
    std::vector<std::string> expectFingerSizedWhereTheyOpen(const std::vector<std::string>& paths,
                                                            const std::string& screen) {
        std::vector<std::string> elsewhere;
        for (const std::string& path : paths) {
            engine::log().clear();
            const engine::Handle<engine::GameObject> popup =
                game::GlobalFunctions::openPopup(world, path).handle();
            run.seconds(game::PopupPresenter::kOpenSeconds + 0.1);
            if (loggedAnError()) {
                elsewhere.push_back(path);
            } else if (popup) {  // effects end by themselves
                expectFingerSized(screen + ", " + path, popup.get());
            }
            if (popup) world.destroy(*popup.get());
            run.frames(1);
        }
        engine::log().clear();
        return elsewhere;
    }

    static bool loggedAnError() {
        for (const engine::LogEntry& entry : engine::log().entries()) {
            if (entry.level == engine::LogLevel::Error) return true;
        }
        return false;
    }
};

// Every template of the game is opened, on the map or else in a level, and every button on
// it checked, as is every button of the map and of each restaurant's level in play.
TEST_F(TapTargetSizeTest, EveryButtonOfTheMapTheLevelsAndEveryPopupIsFingerSized) {
    std::vector<std::string> templates;
    for (const std::string& path : world.resources().templatePaths()) {
        if (path.starts_with("Game/")) templates.push_back(path);
    }
    world.preferences()->setInt(game::keys::alreadyStarted, 1);
    load(game::names::mapScene);
    run.seconds(1.0);
    expectFingerSized("the map");
    const std::vector<std::string> levelOnly = expectFingerSizedWhereTheyOpen(templates, "the map");
    std::vector<std::string> laterOnes;
    load(game::names::interiorScene);
    run.seconds(1.0);
    expectFingerSized("the interior room");

    for (int restaurant = 1; restaurant <= 4; ++restaurant) {
        openLevel(restaurant, 12);
        run.seconds(1.0);
        const std::string screen = "level 12 of restaurant " + std::to_string(restaurant);
        expectFingerSized(screen + " with its mission popup");
        closeMission();
        run.seconds(3.0);
        expectFingerSized(screen + " in play");
        if (restaurant == 1) laterOnes = expectFingerSizedWhereTheyOpen(levelOnly, screen);
    }
    // The unlock popups are for a player who has reached the second restaurant.
    world.preferences()->setInt(game::keys::currentRestaurant, 2);
    world.preferences()->setInt(game::keys::unlockedRestaurant, 2);
    load(game::names::mapScene);
    run.seconds(1.0);
    const std::vector<std::string> nowhere =
        expectFingerSizedWhereTheyOpen(laterOnes, "the map of the second restaurant");
    EXPECT_TRUE(nowhere.empty()) << "opens neither on the map nor in a level:" << listed(nowhere);
}

}  // namespace
