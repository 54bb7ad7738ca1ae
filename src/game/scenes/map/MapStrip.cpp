/*
 * Fills the map strip in two layers: the world pictures with their ribbons and signposts, and the
 * level buttons along the road. Both take their positions from mapRoad::onStrip, so the two
 * parents must share the same origin or the buttons leave the drawn road. A tap goes through an
 * engine Button to the NextWorldBtn or LevelSelect on the same object. The parts of a level button
 * that change with its state are named by LevelSelect's constants.
 */
#include "game/scenes/map/MapStrip.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/TapArea.h"
#include "game/core/GameConstant.h"
#include "game/map/LevelSelect.h"
#include "game/map/NextWorldBtn.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/map/MapRoad.h"
#include "game/ui/WidgetFactory.h"

namespace game::mapStrip {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace w = widgets;

constexpr const char* kArt = "Graphics/Map/";
constexpr Vec2 kButtonSize{120, 120};
constexpr Vec2 kShineSize{180, 180};
// As wide as the 44 between star centres, so neighbouring stars touch without overlapping in x.
constexpr Vec2 kStarSize{44, 44};
// The three stars in an arc under the button, the middle one lowest.
constexpr Vec2 kStarCentres[LevelSelect::kStarCount] = {{-44, 62}, {0, 74}, {44, 62}};

std::string art(const char* name) {
    return std::string(kArt) + name;
}

void hide(GameObject& object) {
    object.setActive(false);
}

void buildWorld(GameObject& content, int number) {
    // Worlds count from 1: the number goes into the names and the picture file as it is, and is
    // lowered by one for the array of restaurant names.
    const std::string name = std::string(mapNames::world) + std::to_string(number);
    // A picture that catches the finger, so a drag anywhere on the map scrolls it.
    w::makeBackdrop(content, name, art(name.c_str()),
                    mapRoad::onStrip(number, {mapRoad::kWorldWidth / 2, mapRoad::kWorldHeight / 2}),
                    {mapRoad::kWorldWidth, mapRoad::kWorldHeight}, w::Beyond::AboveAndBelow);

    GameObject& ribbon = w::makeImage(content, name + "Ribbon", art("world_ribbon"),
                                      mapRoad::onStrip(number, mapRoad::kRibbon), {640, 110})
                             .gameObject();
    w::makeLabel(ribbon, "Title",
                 std::string(GameConstant::RESTAURANT_NAME[static_cast<std::size_t>(number - 1)]),
                 44, {0, -8}, {560, 64});

    engine::Button& sign = w::makeImage(content, name + "NextWorld", art("next_world_sign"),
                                        mapRoad::onStrip(number, mapRoad::kSignpost), {180, 220})
                               .gameObject()
                               .addComponent<engine::Button>();
    auto& nextWorld = sign.gameObject().addComponent<NextWorldBtn>();
    sign.addListener(w::calls(nextWorld, &NextWorldBtn::NextWorldClick));
}

// One button: its glow behind, the plate, the number, the lock over them and the stars
// under; the glow, the lock and the stars start hidden and the button's LevelSelect shows
// what the level's state asks for.
void buildLevelButton(GameObject& container, int restaurant, int level) {
    // Numbers run on across worlds for the object's name, while the label shows the level within
    // its world: with 30 to a world, level 5 of world 2 is named Level35 and reads 5.
    const int number = (restaurant - 1) * GameConstant::RESTAURANT_MAX_LEVELS_OVERALL + level;
    // Level 3 of world 2 is at t = 2, so x = 120 + 240 = 360 and y = 640 - 170 = 470 in its world,
    // which is (4200, -70) on the strip.
    GameObject& button =
        w::makeNode(container, "Level" + std::to_string(number),
                    mapRoad::onStrip(restaurant, mapRoad::levelPoint(level)), kButtonSize);
    button.addComponent<engine::TapArea>();
    auto& select = button.addComponent<LevelSelect>();
    select.currentRestaurant = restaurant;
    button.addComponent<engine::Button>().addListener(w::calls(select, &LevelSelect::startLevel));

    // Only the glow is scaled, so plate and number stay still. The tween repeats without end and
    // is set up once, before the glow is hidden.
    engine::Image& shine =
        w::makeImage(button, LevelSelect::kShine, art("level_shine"), {0, 0}, kShineSize);
    shine.raycastTarget = false;
    // A slow breath, so the level to play catches the eye.
    container.world()
        .tweens()
        .scale(shine.gameObject(), {1.12f, 1.12f}, 0.9f)
        .setEase(engine::Ease::InOutSine)
        .setRepeat(-1)
        .setPingPong();
    hide(shine.gameObject());
    w::makeImage(button, "Plate", art("level_button"), {0, 0}, kButtonSize).raycastTarget = false;
    w::makeLabel(button, LevelSelect::kText, std::to_string(level), 52, {0, -2}, {100, 70});
    engine::Image& lock =
        w::makeImage(button, LevelSelect::kLocker, art("level_lock"), {0, 0}, kButtonSize);
    lock.raycastTarget = false;
    hide(lock.gameObject());
    GameObject& stars = w::makeNode(button, LevelSelect::kStars, {0, 0});
    // Names count from 1, the array of centres from 0.
    for (int star = 1; star <= LevelSelect::kStarCount; ++star) {
        engine::Image& image = w::makeImage(stars, LevelSelect::kStar + std::to_string(star),
                                            art("level_star"), kStarCentres[star - 1], kStarSize);
        image.raycastTarget = false;
        hide(image.gameObject());
    }
}

}  // namespace

void buildWorlds(GameObject& content) {
    for (int number = 1; number <= GameConstant::RestaurantsNumber; ++number) {
        buildWorld(content, number);
    }
}

void buildLevelButtons(GameObject& container) {
    for (int restaurant = 1; restaurant <= GameConstant::RestaurantsNumber; ++restaurant) {
        // A count above RESTAURANT_MAX_LEVELS_OVERALL would give the next world's buttons names
        // that are already taken.
        const int levels =
            GameConstant::RESTAURANT_MAX_LEVELS[static_cast<std::size_t>(restaurant - 1)];
        for (int level = 1; level <= levels; ++level) {
            buildLevelButton(container, restaurant, level);
        }
    }
}

}  // namespace game::mapStrip
