#include "game/scenes/InteriorScene.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/core/SceneNames.h"
#include "game/map/TopMenuMap.h"
#include "game/meta/InteriorUpgrades.h"
#include "game/progress/LevelsSet.h"
#include "game/scenes/SceneMusic.h"
#include "game/scenes/interior/InteriorRoom.h"
#include "game/sound/BackgroundMusic.h"
#include "game/tutorial/TutorialOverlays.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using engine::GameObject;
namespace w = widgets;

// The wall of the level backdrop ends here; the room's floor runs from it to the bottom.
constexpr float kFloorTop = 60.0f;
constexpr engine::Color kFloor = engine::Color::hex(0xF6CF9E);
constexpr engine::Color kSkirting = engine::Color::hex(0xC58540);

void buildBackdrop(GameObject& canvas, int restaurant) {
    w::makeBackdrop(canvas, "Background",
                    "Graphics/Restaurants/Restaurant" + std::to_string(restaurant) + "/Background",
                    {0, 0}, {1920, 1080})
        .raycastTarget = false;
    const float floorHeight = 540.0f - kFloorTop;
    // The floor runs on below the canvas and both run on at the sides on other screen shapes.
    const float cover = engine::space::kCoverSize.x;
    const float below = (engine::space::kCoverSize.y - engine::space::kCanvasHeight) * 0.5f;
    w::makeRect(canvas, "Floor", kFloor, {0, kFloorTop + (floorHeight + below) / 2},
                {cover, floorHeight + below})
        .raycastTarget = false;
    w::makeRect(canvas, "Skirting", kSkirting, {0, kFloorTop}, {cover, 16}).raycastTarget = false;
    GameObject& ribbon =
        w::makeImage(canvas, "Ribbon", "UI/ribbon", {0, -330}, {760, 150}).gameObject();
    w::makeLabel(
        ribbon, "Title",
        std::string(GameConstant::RESTAURANT_NAME.at(static_cast<std::size_t>(restaurant - 1))), 48,
        {0, -12}, {600, 70});
}

}  // namespace

void buildInteriorScene(engine::World& world) {
    GameObject& canvas = world.createObject(names::canvas);
    canvas.setTag(names::canvas);
    const int restaurant =
        std::clamp(LevelsSet::getCurrentRestaurant(world), 1, GameConstant::RestaurantsNumber);
    buildBackdrop(canvas, restaurant);
    InteriorUpgrades& room = interior::buildInteriorRoom(canvas);
    engine::Button& back =
        w::makeButton(canvas, "BackButton", "UI/button_orange", "Map", {780, 475},
                      w::calls(room, &InteriorUpgrades::goBackToMap));
    back.gameObject().transform().setLocalScale(0.8f);
    tutorialOverlays::buildInteriorTutorial(canvas);  // keeps itself on top while it runs
    TopMenuMap::build(canvas);
    // The restaurant's own room: its music, behind the on/off switch.
    canvas.addComponent<BackgroundMusic>().audioSource =
        addSceneMusic(canvas).handleAs<engine::AudioSource>();
}

}  // namespace game
