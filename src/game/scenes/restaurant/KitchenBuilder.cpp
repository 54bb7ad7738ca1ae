#include "game/scenes/restaurant/KitchenBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/customers/MainCharacterBuilder.h"
#include "game/kitchen/FoodStages.h"
#include "game/kitchen/UnlockItem.h"
#include "game/kitchen/UpdateSingleDish.h"
#include "game/ui/WidgetFactory.h"

namespace game::restaurant {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace w = widgets;

// The chef walks along y 780 between these x: stations beyond them are used from the ends.
constexpr float kLaneY = 780;
constexpr float kLaneLeft = 200;
constexpr float kLaneRight = 1720;
constexpr Vec2 kClockSize{60, 68};
constexpr Vec2 kBadgeSize{44, 44};
constexpr const char* kHud = "Graphics/INGAME Top GUI/";

Vec2 fromCanvas(Vec2 canvasPx) {
    return canvasPx - Vec2{960, 540};
}

engine::Image& addImage(GameObject& object, std::string_view sprite) {
    auto& image = object.addComponent<engine::Image>();
    image.setSprite(sprite);
    return image;
}

// Binds a tap on `object` to `call` of its component T, for as long as both exist.
template <class T>
void onTap(GameObject& object, T& component, void (T::*call)()) {
    object.addComponent<engine::Button>().addListener(
        [target = component.template handleAs<T>(), call] {
            if (T* t = target.get()) (t->*call)();
        });
}

}  // namespace

KitchenBuilder::KitchenBuilder(GameObject& kitchen, int restaurant, DishesStates& states)
    : kitchen_(kitchen), restaurant_(restaurant), states_(states) {}

GameObject& KitchenBuilder::hands() {
    GameObject* dishes = kitchen_.parent()->find(chefDishesPath());
    if (!dishes) throw std::logic_error("Kitchen: the chef must be built before the kitchen");
    return *dishes;
}

GameObject& KitchenBuilder::group(GameObject& parent, std::string name) {
    return w::makeNode(parent, std::move(name), {0, 0});
}

GameObject& KitchenBuilder::place(GameObject& parent, std::string name, Spot spot) {
    return w::makeNode(parent, std::move(name),
                       fromCanvas({spot.foot.x, spot.foot.y - spot.size.y * 0.5f}), spot.size);
}

GameObject& KitchenBuilder::decor(GameObject& parent, std::string name, std::string_view sprite,
                                  Spot spot) {
    GameObject& object = place(parent, std::move(name), spot);
    addImage(object, sprite).raycastTarget = false;
    return object;
}

GameObject& KitchenBuilder::laneSpot(GameObject& owner, float canvasX) {
    GameObject* spots = kitchen_.find("ChefSpots");
    if (!spots) spots = &group(kitchen_, "ChefSpots");
    const float x = std::clamp(canvasX, kLaneLeft, kLaneRight);
    return w::makeNode(*spots, owner.name() + "Spot", fromCanvas({x, kLaneY}));
}

const Dish* KitchenBuilder::dishNamed(std::string_view dishName) const {
    const FoodStages* stages = FoodStages::instance.get();
    const Restaurant* restaurant =
        stages ? findRestaurant(stages->Restaurants, restaurant_) : nullptr;
    if (restaurant) {
        for (const Dish& dish : restaurant->dish) {
            if (dish.DishName == dishName) return &dish;
        }
    }
    engine::log().error("Kitchen: restaurant " + std::to_string(restaurant_) + " has no dish \"" +
                        std::string(dishName) + "\" in the recipes");
    return nullptr;
}

CookingTimer& KitchenBuilder::clock(GameObject& owner, Vec2 centrePx, float seconds,
                                    CookingTimer::FoodOption option) {
    GameObject& node = w::makeNode(owner, CookingTimer::kClockName, centrePx, kClockSize);
    auto& timer = node.addComponent<CookingTimer>();
    const std::string hud = kHud;
    timer.imgClock =
        w::makeImage(node, "Face", hud + "clock1", {0, 0}, kClockSize).handleAs<engine::Image>();
    timer.imgClockEmpty = w::makeImage(node, "Empty", hud + "clock1_empty", {0, 0}, kClockSize)
                              .handleAs<engine::Image>();
    engine::Image& full = w::makeImage(node, "Full", hud + "clock1_full", {0, 0}, kClockSize);
    full.fillMethod = engine::FillMethod::Radial360;
    full.fillOrigin = engine::FillOrigin::Top;
    full.setFillAmount(0.0f);
    timer.imgClockFull = full.handleAs<engine::Image>();
    for (const char* part : {"Face", "Empty", "Full"}) {
        node.find(part)->getComponent<engine::Image>()->raycastTarget = false;
    }
    timer.audio = node.addComponent<engine::AudioSource>().handleAs<engine::AudioSource>();
    timer._timeNum = seconds;
    timer._foodOption = option;
    node.setActive(false);  // shown by what it times
    return timer;
}

TappableDish& KitchenBuilder::plate(GameObject& parent, std::string name, std::string_view dishName,
                                    std::string_view sprite, Spot spot) {
    GameObject& object = place(parent, std::move(name), spot);
    addImage(object, sprite);
    auto& dish = object.addComponent<TappableDish>();
    dish.foodID = dishName;
    if (const Dish* record = dishNamed(dishName)) dish.dish = *record;
    dish.invisiblePosition = laneSpot(object, spot.foot.x).handle();
    onTap(object, dish, &TappableDish::triggerFeedCustomers);
    return dish;
}

TappableDish& KitchenBuilder::singleDishPlate(GameObject& parent, std::string name,
                                              std::string_view dishName, std::string_view sprite,
                                              Spot spot) {
    GameObject& object = place(parent, std::move(name), spot);
    addImage(object, sprite);
    // Put on its stage before the plate records the stage it comes back to.
    object.addComponent<UpdateSingleDish>();
    auto& dish = object.addComponent<TappableDish>();
    dish.foodID = dishName;
    if (const Dish* record = dishNamed(dishName)) dish.dish = *record;
    dish.invisiblePosition = laneSpot(object, spot.foot.x).handle();
    onTap(object, dish, &TappableDish::triggerFeedCustomers);
    return dish;
}

TappableDish& KitchenBuilder::drinkCup(GameObject& parent, std::string name,
                                       std::string_view dishName, std::string_view empty,
                                       std::string_view full, Spot spot, float seconds) {
    TappableDish& cup = singleDishPlate(parent, std::move(name), dishName, empty, spot);
    CookingTimer& timer = clock(cup.gameObject(), {0, -spot.size.y * 0.5f - 30}, seconds,
                                CookingTimer::FoodOption::Drinks);
    timer.foodToReplaceWhenCooked =
        cup.gameObject().getComponent<engine::Image>()->handleAs<engine::Image>();
    timer.imgToReplaceWhenCooked = full;
    timer.imgFood = timer.foodToReplaceWhenCooked;
    cup.gameObject().setActive(false);  // the machine's upgrade level shows it
    return cup;
}

TappableIngredient& KitchenBuilder::ingredient(GameObject& parent, std::string item,
                                               std::string_view sprite, Spot spot,
                                               GameObject& plates) {
    GameObject& object = place(parent, std::move(item), spot);
    addImage(object, sprite);
    auto& station = object.addComponent<TappableIngredient>();
    station.DraggableItem = object.handle();
    station.DishContainer = plates.handle();
    station.invisiblePosition = laneSpot(object, spot.foot.x).handle();
    onTap(object, station, &TappableIngredient::triggerProcessIngredientFood);
    object.setActive(false);  // the level that offers it shows it
    return station;
}

TappableCookedItem& KitchenBuilder::cookedItem(GameObject& slot, const Food& food, float laneX,
                                               GameObject& plates) {
    GameObject& object = w::makeNode(slot, food.item, food.offsetPx, food.size);
    engine::Image& image = addImage(object, food.raw);
    object.setTag(TappableCookedItem::kTag);
    auto& item = object.addComponent<TappableCookedItem>();
    item.DishContainer = plates.handle();
    item.initialImage = food.raw;
    item.dishMatchingName = food.dish;
    item.invisiblePosition = laneSpot(slot, laneX).handle();
    onTap(object, item, &TappableCookedItem::triggerServing);
    CookingTimer& timer = clock(object, {0, -food.size.y * 0.5f - 40}, food.seconds, food.option);
    timer.imgFood = image.handleAs<engine::Image>();
    timer.foodToReplaceWhenCooked = timer.imgFood;
    timer.imgToReplaceWhenCooked = food.cooked;
    timer.fasterTimingBeforeDone = food.quickCook;
    object.setActive(false);  // a station puts it on
    return item;
}

TappableItems& KitchenBuilder::grill(GameObject& parent, const Grill& g, GameObject& plates,
                                     Objects& pans, Objects& lockers) {
    GameObject& station = place(parent, g.station, g.stationSpot);
    addImage(station, g.stationSprite);
    auto& items = station.addComponent<TappableItems>();
    items.invisiblePosition = laneSpot(station, g.stationSpot.foot.x).handle();
    onTap(station, items, &TappableItems::triggerShowItems);
    for (std::size_t i = 0; i < g.pans.size(); ++i) {
        const Spot& spot = g.pans[i];
        GameObject& pan = place(parent, g.panName + std::to_string(i + 1), spot);
        if (!g.panSprite.empty()) addImage(pan, g.panSprite).raycastTarget = false;
        pan.addComponent<UnlockItem>().WithChildrenToUnlock = true;
        cookedItem(pan, g.food, spot.foot.x, plates);
        engine::Image& badge =
            w::makeImage(pan, "noBurn", std::string(kHud) + "noBurn",
                         {spot.size.x * 0.5f - 14, -spot.size.y * 0.5f + 10}, kBadgeSize);
        badge.raycastTarget = false;
        badge.gameObject().setActive(false);
        pan.setActive(false);
        pans.push_back(pan.handle());
        items.ItemsToShow.push_back(pan.handle());
    }
    for (std::size_t i = 0; i < g.pans.size() && !g.lockerSprite.empty(); ++i) {
        lockers.push_back(
            decor(parent, g.panName + "Locker" + std::to_string(i + 1), g.lockerSprite, g.pans[i])
                .handle());
    }
    return items;
}

TappableItems& KitchenBuilder::batch(GameObject& parent, const Batch& b, GameObject& plates,
                                     Objects& portions) {
    GameObject& station = place(parent, b.station, b.stationSpot);
    addImage(station, b.stationSprite);
    auto& items = station.addComponent<TappableItems>();
    items.invisiblePosition = laneSpot(station, b.stationSpot.foot.x).handle();
    items.Clock = clock(station, {0, -b.stationSpot.size.y * 0.5f - 30}, b.seconds,
                        CookingTimer::FoodOption::FoodWithChildren)
                      .gameObject()
                      .handle();
    onTap(station, items, &TappableItems::triggerprocessFriedItems);
    for (std::size_t i = 0; i < b.portions.size(); ++i) {
        // Each portion under a holder of its own: the recipes know them all by one name.
        GameObject& holder = group(parent, b.station + "Portion" + std::to_string(i + 1));
        const Spot& spot = b.portions[i];
        Food food = b.portion;
        food.size = spot.size;
        food.offsetPx = fromCanvas({spot.foot.x, spot.foot.y - spot.size.y * 0.5f});
        TappableCookedItem& portion = cookedItem(holder, food, spot.foot.x, plates);
        portion.gameObject().addComponent<UnlockItem>();
        portion.gameObject().getComponent<engine::Image>()->setSprite(b.portion.cooked);
        portion.initialImage = b.portion.cooked;
        portions.push_back(portion.gameObject().handle());
        items.ItemsToShow.push_back(portion.gameObject().handle());
    }
    return items;
}

}  // namespace game::restaurant
