/*
 * Registers one scene per restaurant number and builds them all from the same layout.
 * buildRestaurant puts a RestaurantManager on the canvas, then passes it to helpers that create
 * nodes and store their handles in it: spawn points, order places, the combo panel. Creation order
 * is also drawing order, so the calls run from the background forward. The top bar breaks that
 * order: it is made early because the coin piles need its handle, and is moved to the front later.
 */
#include "game/scenes/RestaurantScene.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/core/SceneNames.h"
#include "game/customers/CoinsEffect.h"
#include "game/customers/ComboPlaque.h"
#include "game/customers/MainCharacterBuilder.h"
#include "game/customers/OrderPlace.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/LevelsSet.h"
#include "game/scenes/SceneMusic.h"
#include "game/scenes/restaurant/Kitchens.h"
#include "game/scenes/restaurant/LevelInterior.h"
#include "game/scenes/restaurant/LevelPopupsBuilder.h"
#include "game/scenes/restaurant/LevelTopBarBuilder.h"
#include "game/scenes/restaurant/RestaurantLook.h"
#include "game/sound/SoundGame.h"
#include "game/tutorial/TutorialOverlays.h"
#include "game/ui/SparkleBurst.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace w = widgets;

// Layout of every restaurant, in canvas pixels (origin top-left, y down).
constexpr float kPlaceXs[RestaurantManager::kOrderPlaces] = {480, 800, 1120, 1440};
constexpr float kCustomerFeetY = 470;
constexpr float kChefLaneY = 780;
// Both points lie 160 pixels outside the 1920-wide canvas, level with the customers' feet, so
// arrivals start out of view.
constexpr Vec2 kSpawnLeft{-160, 470};
constexpr Vec2 kSpawnRight{2080, 470};
constexpr float kChefScale = 0.8f;

// Turns a top-left canvas position into an offset from the canvas centre, which is what nodes
// placed under the canvas expect. The first order place, {480, 470}, becomes {-480, -70}. It also
// holds for children of a node that itself sits at {0, 0}, such as the customers' parent.
Vec2 fromCanvas(Vec2 canvasPx) {
    return canvasPx - Vec2{960, 540};
}

void buildSpawnPoints(GameObject& customers, RestaurantManager& manager) {
    manager.Spawnpoints = {w::makeNode(customers, "SpawnLeft", fromCanvas(kSpawnLeft)).handle(),
                           w::makeNode(customers, "SpawnRight", fromCanvas(kSpawnRight)).handle()};
}

// A place stands where the customer's feet go; its coins lie on the counter mat in front and
// the chef serves from the lane behind the counter.
void buildOrderPlaces(GameObject& canvas, RestaurantManager& manager, GameObject& topBar) {
    GameObject& places = w::makeNode(canvas, "OrderPlaces", {0, 0});
    for (int i = 0; i < RestaurantManager::kOrderPlaces; ++i) {
        const Vec2 feet{kPlaceXs[i], kCustomerFeetY};
        GameObject& place =
            w::makeNode(places, "OrderPlace" + std::to_string(i + 1), fromCanvas(feet));
        auto& orderPlace = place.addComponent<OrderPlace>();
        // A child of the place, so its offset counts from the feet: 780 - 470 = 310 pixels further
        // down, on the chef's lane.
        orderPlace.invisiblePosition =
            w::makeNode(place, "ServingSpot", {0, kChefLaneY - kCustomerFeetY}).handle();

        engine::Image& pile =
            w::makeImage(place, "Coins", "Graphics/INGAME/coins_pile", {0, -6}, {150, 96});
        GameObject& coins = pile.gameObject();
        coins.setTag(CoinsEffect::kTag);
        auto& effect = coins.addComponent<CoinsEffect>();
        // The same index as the place's slot in manager.OrderPlace, while the node names count
        // from 1.
        effect.id = i;
        effect.GameTopbar = topBar.handle();
        coins.setActive(false);
        orderPlace.Coins = coins.handle();
        manager.OrderPlace[static_cast<std::size_t>(i)] = place.handle();
    }
}

void buildComboDisplay(GameObject& canvas, RestaurantManager& manager) {
    // Bottom left, beside the shelf, a little smaller than its art.
    GameObject& combo =
        w::makeNode(canvas, comboPlaque::container, fromCanvas({150, 1004}), {320, 130});
    combo.transform().setLocalScale(0.8f);
    w::makeImage(combo, "Panel", "Graphics/INGAME/combo_panel", {0, 0}, {320, 130});
    engine::Image& ring = w::makeImage(combo, comboPlaque::timerRing,
                                       "Graphics/INGAME/combo_timer_ring", {-95, 0}, {100, 100});
    // The ring empties and fills around its centre from the top, the bar below from its left edge;
    // both start at zero.
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.fillOrigin = engine::FillOrigin::Top;
    ring.setFillAmount(0.0f);
    w::makeLabel(combo, comboPlaque::count, "0", 44, {-95, 0}, {90, 60});
    w::makeLabel(combo, "Caption", "COMBO", 34, {50, -24}, {180, 44});
    w::makeImage(combo, "ComboLoadingBarFrame", "Graphics/INGAME/combo_bar_frame", {50, 24},
                 {180, 28});
    engine::Image& bar = w::makeImage(combo, comboPlaque::loadingBar,
                                      "Graphics/INGAME/combo_bar_fill", {50, 24}, {180, 28});
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillOrigin = engine::FillOrigin::Left;
    bar.setFillAmount(0.0f);

    makeSparkleBurst(
        w::makeNode(combo, comboPlaque::stars, {0, 0}).addComponent<engine::ParticleSystem>(), 24,
        1.6f, false);
    w::makeLabel(combo, comboPlaque::gold, "+6", 52, {60, -90}, {160, 64})
        .gameObject()
        .setActive(false);
    manager.ComboTimerContainer = combo.handle();
}

void buildRestaurant(engine::World& world, int number) {
    const restaurant::RestaurantLook look = restaurant::lookOf(number);
    GameObject& canvas = world.createObject(names::canvas);
    canvas.setTag(names::canvas);
    // Added before anything else is built, since the helpers below write their handles into it.
    auto& manager = canvas.addComponent<RestaurantManager>();
    manager.Customers = look.customers;

    // Takes no raycasts, so a picture this large can't swallow taps; the counter and the worktop
    // are set up the same way.
    w::makeBackdrop(canvas, "Background", look.artFolder + "Background", {0, 0}, {1920, 1080})
        .raycastTarget = false;
    restaurant::buildDecor(canvas, number);
    restaurant::buildLevelInterior(canvas);
    GameObject& customers = w::makeNode(canvas, levelNames::customers, {0, 0});
    manager.CustomerParent = customers.handle();
    buildSpawnPoints(customers, manager);
    // Centred on y 524 and 152 high, the counter spans 448 to 600. It is made after the customers'
    // parent, so it hides their feet at 470.
    w::makeBackdrop(canvas, "Counter", look.artFolder + "Counter", fromCanvas({960, 524}),
                    {1920, 152}, w::Beyond::Sides)
        .raycastTarget = false;

    // Made before the coin piles that fly to it, drawn after the kitchen.
    GameTopBar& topBar =
        restaurant::buildLevelTopBar(canvas, [m = manager.handleAs<RestaurantManager>()] {
            // The handle gives null once the manager is gone, and the tap then does nothing.
            if (auto* controller = m.get()) controller->PauseGame();
        });
    buildOrderPlaces(canvas, manager, topBar.gameObject());
    buildMainCharacter(canvas, fromCanvas({960, kChefLaneY}), kChefScale);
    // Spans y 760 to the bottom edge at 1080 and is made after the chef, so it covers whatever
    // part of the chef falls below 760.
    w::makeBackdrop(canvas, "Worktop", look.artFolder + "Worktop", fromCanvas({960, 920}),
                    {1920, 320}, w::Beyond::SidesAndBelow)
        .raycastTarget = false;
    restaurant::buildKitchen(canvas, number);
    buildComboDisplay(canvas, manager);
    // Brings the bar in front of the kitchen and the combo panel. It has to come before the
    // popups, so that what is added to the canvas afterwards lies above the bar.
    topBar.gameObject().setAsLastSibling();
    restaurant::buildLevelPopups(canvas, manager);
    tutorialOverlays::buildLevelTutorial(canvas, number,
                                         LevelsSet::getCurrentLevelRestaurant(world));
    canvas.addComponent<SoundGame>().MapMusic =
        addSceneMusic(canvas).handleAs<engine::AudioSource>();
}

}  // namespace

void registerRestaurantScenes(engine::World& world) {
    for (int number = 1; number <= restaurant::kRestaurants; ++number) {
        // The number is captured by value, so each builder keeps its own restaurant after the loop
        // has moved on.
        world.scenes().registerScene("Restaurant" + std::to_string(number),
                                     [number](engine::World& w) { buildRestaurant(w, number); });
    }
}

}  // namespace game
