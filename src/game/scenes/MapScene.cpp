#include "game/scenes/MapScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "game/achievements/AchievementWarning.h"
#include "game/core/GameConstant.h"
#include "game/core/SceneNames.h"
#include "game/map/CameraController.h"
#include "game/map/InitialLoading.h"
#include "game/map/NextWorldBtn.h"
#include "game/map/ScrollSnapNew.h"
#include "game/map/TopMenuMap.h"
#include "game/rewards/CrossPromoBtn.h"
#include "game/rewards/DailyRewardWarning.h"
#include "game/scenes/SceneMusic.h"
#include "game/scenes/map/MapRoad.h"
#include "game/scenes/map/MapStrip.h"
#include "game/sound/SoundMap.h"
#include "game/tutorial/TutorialOverlays.h"
#include "game/ui/WidgetFactory.h"
#include "game/wheel/FortuneWheelButton.h"

namespace game {
namespace {

using engine::GameObject;
namespace w = widgets;

// The strip scrolls sideways under a viewport the size of the canvas; it starts at its left
// edge and ScrollSnapNew brings the player's level to the middle.
GameObject& buildStrip(GameObject& canvas) {
    GameObject& viewport = w::makeNode(canvas, mapNames::scrollView, {0, 0}, {1920, 1080});
    viewport.addComponent<engine::RectMask>();
    const float width = mapRoad::kWorldWidth * GameConstant::RestaurantsNumber;
    GameObject& content =
        w::makeNode(viewport, mapNames::content, {-960, 0}, {width, mapRoad::kWorldHeight});
    content.transform().setPivot({0.0f, 0.5f});
    mapStrip::buildWorlds(content);
    GameObject& levels = w::makeNode(content, mapNames::levelsContainer, {0, 0});
    mapStrip::buildLevelButtons(levels);

    auto& scroll = viewport.addComponent<engine::ScrollView>();
    scroll.content = content.handle();
    scroll.horizontal = true;
    scroll.vertical = false;
    viewport.addComponent<ScrollSnapNew>().LevelsContainer = levels.handle();
    return viewport;
}

}  // namespace

void buildMapScene(engine::World& world) {
    GameObject& canvas = world.createObject(names::canvas);
    canvas.setTag(names::canvas);
    GameObject& strip = buildStrip(canvas);
    // Before the top bar, where a finished tutorial stays out of the way; a running one keeps
    // itself on top.
    tutorialOverlays::buildMapTutorial(canvas);
    AchievementWarning::build(canvas);
    FortuneWheelButton::build(canvas);
    DailyRewardWarning::build(canvas);
    // After the last level the last signpost opens it (in front when it shows).
    const CrossPromoBtn& crossPromotion = CrossPromoBtn::build(canvas);
    for (int number = 1; number <= GameConstant::RestaurantsNumber; ++number) {
        const std::string sign = std::string(mapNames::scrollView) + "/" + mapNames::content + "/" +
                                 mapNames::world + std::to_string(number) + "NextWorld";
        if (GameObject* post = engine::require(canvas, sign)) {
            if (auto* next = engine::requireComponent<NextWorldBtn>(*post)) {
                next->CrossPromoBtn = crossPromotion.gameObject().handle();
            }
        }
    }
    TopMenuMap::build(canvas);
    world.createObject("InitialLoading").addComponent<InitialLoading>();
    world.createObject("Main Camera").addComponent<CameraController>().ScrollView = strip.handle();
    canvas.addComponent<SoundMap>().MapMusic =
        addSceneMusic(canvas).handleAs<engine::AudioSource>();
}

}  // namespace game
