/*
 * Turns layout descriptions into game objects: it converts canvas positions to node positions,
 * adds pictures, components and clocks, and binds taps. The public calls for grills, batches,
 * drinks, plates and ingredients share a few private helpers, so a rule such as where the chef
 * stands or how a clock looks is kept in one place. Most objects that serve or cook start
 * inactive, and their handles are returned or appended to lists so that other code can show them.
 * Construction order matters: the chef must exist before the hands are asked for, and the recipes
 * must be loaded before dishes are made.
 */
#include "game/scenes/restaurant/KitchenBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/customers/MainCharacterBuilder.h"
#include "game/kitchen/FoodStages.h"
#include "game/kitchen/TappableCookedItem.h"
#include "game/kitchen/TappableIngredient.h"
#include "game/kitchen/TappableItems.h"
#include "game/kitchen/UnlockItem.h"
#include "game/kitchen/UpdateSingleDish.h"
#include "game/scenes/restaurant/RestaurantLook.h"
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
constexpr const char* kChefSpots = "ChefSpots";
constexpr const char* kPadlockArt = "pan_locker";
constexpr Spot kShelf{{960, 1070}, {1920, 130}};
// On the floor at the shelf's right end, clear of every kitchen's plates: where burnt food goes.
constexpr Spot kBin{{1868, 1078}, {84, 96}};
// Covers x 1790 to 1910, beyond the right end of the lane, so the chef serves from 1720.
constexpr Spot kCookieStand{{1850, kShelfFootY}, sizes::kStand};

// Moves the origin from the top-left corner to the middle of the 1920 by 1080 canvas; y still
// points down. For example (200, 780) becomes (-760, 240). The result is right only under a parent
// that itself sits at the canvas centre.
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
    // The listener holds a handle, not a reference, and resolves it at each tap, so a tap after
    // the component is gone does nothing.
    object.addComponent<engine::Button>().addListener(
        [target = component.template handleAs<T>(), call] {
            if (T* t = target.get()) (t->*call)();
        });
    widgets::padTapArea(object);
}

// Indexes count from 0 but names from 1: "TeaCup" with index 0 gives "TeaCup1".
std::string numbered(const std::string& name, int index) {
    return name + std::to_string(index + 1);
}

}  // namespace

Spot onWorktop(float x, Vec2 size) {
    return {{x, kWorktopFootY}, size};
}

Spot onShelf(float x, Vec2 size) {
    return {{x, kShelfFootY}, size};
}

// With firstX 206 and stepX 137, index 2 gives a foot at 480. The size and footY are the same
// along the whole row.
Spot Row::at(int index) const {
    return {{firstX + stepX * static_cast<float>(index), footY}, size};
}

// Members are initialised in the order the class declares them. shelf() reads kitchen_ and
// restaurant_, so both must stay declared before front_, and back_ before front_ keeps the worktop
// group created ahead of the shelf.
KitchenBuilder::KitchenBuilder(GameObject& kitchen, int restaurant, DishesStates& states)
    : kitchen_(kitchen),
      restaurant_(restaurant),
      states_(states),
      back_(group(kitchen, "Back")),
      front_(shelf()) {}

// Runs inside the constructor's initialiser list, so it may use only members set before front_.
// The backdrop is placed by its centre: foot 1070 less half of 130 gives 1005, or 465 below the
// canvas centre.
GameObject& KitchenBuilder::shelf() {
    // The shelf runs on at the sides of a wider screen, like the worktop under it.
    w::makeBackdrop(kitchen_, "Shelf", lookOf(restaurant_).artFolder + "Shelf",
                    fromCanvas({kShelf.foot.x, kShelf.foot.y - kShelf.size.y * 0.5f}), kShelf.size,
                    w::Beyond::Sides)
        .raycastTarget = false;
    // Marked with the tag that TappableCookedItem defines for the bin, so the object can be
    // recognised by tag and not by its name.
    decor(kitchen_, "RecycleBin", "Graphics/INGAME/recycle_bin", kBin)
        .setTag(TappableCookedItem::kBinTag);
    return group(kitchen_, "Front");
}

std::string KitchenBuilder::art(std::string_view name) const {
    return "Graphics/Kitchen/Restaurant" + std::to_string(restaurant_) + "/" + std::string(name);
}

std::string KitchenBuilder::food(std::string_view name) const {
    return "Graphics/Food/Restaurant" + std::to_string(restaurant_) + "/" + std::string(name);
}

// Searches from the kitchen's parent on each call, so the kitchen must have a parent and the chef
// must be under it. A missing chef is a mistake in build order and ends in an exception, not in a
// null.
GameObject& KitchenBuilder::hands() {
    GameObject* dishes = engine::require(*kitchen_.parent(), chefDishesPath());
    if (!dishes) throw std::logic_error("Kitchen: the chef must be built before the kitchen");
    return *dishes;
}

// The zero offset is what lets children use fromCanvas directly. It holds through nested groups as
// long as each parent is also at the canvas centre.
GameObject& KitchenBuilder::group(GameObject& parent, std::string name) {
    return w::makeNode(parent, std::move(name), {0, 0});
}

// The handle is taken from the inactive object, so the caller can show it later without searching
// for it by name.
KitchenBuilder::Object KitchenBuilder::hiddenUntilOffered(GameObject& station) {
    station.setActive(false);
    return station.handle();
}

// A Spot gives the bottom middle, a node wants its centre, so half the height is taken off y. A
// box 120 by 78 with its foot at (72, 815) has its centre at (72, 776), which becomes (-888, 236).
GameObject& KitchenBuilder::place(GameObject& parent, std::string name, Spot spot) {
    return w::makeNode(parent, std::move(name),
                       fromCanvas({spot.foot.x, spot.foot.y - spot.size.y * 0.5f}), spot.size);
}

engine::Image& KitchenBuilder::picture(GameObject& parent, std::string name,
                                       std::string_view sprite, Spot spot) {
    return addImage(place(parent, std::move(name), spot), sprite);
}

// Turning the raycast target off keeps the picture from catching taps meant for something else.
GameObject& KitchenBuilder::decor(GameObject& parent, std::string name, std::string_view sprite,
                                  Spot spot) {
    engine::Image& image = picture(parent, std::move(name), sprite, spot);
    image.raycastTarget = false;
    return image.gameObject();
}

// The spot goes under a shared group of the kitchen, not under its owner, so it stays active while
// the owner is hidden and its position is still measured from the canvas centre. The clamp brings
// far stations into reach: x 72 becomes 200 and x 1850 becomes 1720.
GameObject& KitchenBuilder::laneSpot(GameObject& owner, float canvasX) {
    GameObject* spots = kitchen_.find(kChefSpots);  // made with the first spot
    if (!spots) spots = &group(kitchen_, kChefSpots);
    const float x = std::clamp(canvasX, kLaneLeft, kLaneRight);
    return w::makeNode(*spots, owner.name() + "Spot", fromCanvas({x, kLaneY}));
}

// Missing stages, an unknown restaurant and an unknown dish all end in the same log line and a
// null. The pointer refers to the recipes' own data, so callers should copy from it, as dish()
// does.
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

// Builds the dial as three pictures of one size and hands the timer handles to them. The centre is
// relative to the owner, so a negative y puts the clock above it.
CookingTimer& KitchenBuilder::clock(GameObject& owner, Vec2 centrePx, float seconds,
                                    CookingTimer::FoodOption option) {
    GameObject& node = w::makeNode(owner, CookingTimer::kClockName, centrePx, kClockSize);
    auto& timer = node.addComponent<CookingTimer>();
    const std::string hud = kHud;
    const auto dial = [&](const char* part, const char* sprite) -> engine::Image& {
        engine::Image& image = w::makeImage(node, part, hud + sprite, {0, 0}, kClockSize);
        image.raycastTarget = false;
        return image;
    };
    timer.imgClock = dial("Face", "clock1").handleAs<engine::Image>();
    timer.imgClockEmpty = dial("Empty", "clock1_empty").handleAs<engine::Image>();
    engine::Image& full = dial("Full", "clock1_full");
    // The full dial is revealed as a circle starting from the top; a fill of 0 makes a new clock
    // look unstarted.
    full.fillMethod = engine::FillMethod::Radial360;
    full.fillOrigin = engine::FillOrigin::Top;
    full.setFillAmount(0.0f);
    timer.imgClockFull = full.handleAs<engine::Image>();
    timer.audio = node.addComponent<engine::AudioSource>().handleAs<engine::AudioSource>();
    timer._timeNum = seconds;
    timer._foodOption = option;
    node.setActive(false);  // shown by what it times
    return timer;
}

// An unknown dish name does not stop the build: foodID is still set and the tap still bound, but
// the recipe record keeps its default value.
TappableDish& KitchenBuilder::dish(GameObject& object, std::string_view dishName, float laneX) {
    auto& dish = object.addComponent<TappableDish>();
    dish.foodID = dishName;
    if (const Dish* record = dishNamed(dishName)) dish.dish = *record;
    dish.invisiblePosition = laneSpot(object, laneX).handle();
    onTap(object, dish, &TappableDish::triggerFeedCustomers);
    return dish;
}

TappableDish& KitchenBuilder::singleDish(engine::Image& picture, std::string_view dishName,
                                         float laneX) {
    // Put on its stage before the plate records the stage it comes back to.
    picture.gameObject().addComponent<UpdateSingleDish>();
    return dish(picture.gameObject(), dishName, laneX);
}

// The returned group is what ingredient, grill and batch take as their `plates`. Each plate gets
// its own standing spot, taken from its foot.
GameObject& KitchenBuilder::plates(GameObject& parent, const Plates& row) {
    GameObject& plates = group(parent, row.group);
    for (int i = 0; i < row.spots.count; ++i) {
        const Spot spot = row.spots.at(i);
        GameObject& plate = picture(plates, numbered(row.plate, i), row.sprite, spot).gameObject();
        dish(plate, row.dish, spot.foot.x);
        plate.setActive(false);
    }
    return plates;
}

// One image plays both parts: it starts as the empty cup, and the timer is told to replace that
// same picture with the full one. For a cup 77 high the clock's centre lies 68.5 pixels above the
// cup's centre.
TappableDish& KitchenBuilder::drinkCup(GameObject& parent, std::string name,
                                       const DrinkMachine& machine, Spot spot) {
    engine::Image& empty = picture(parent, std::move(name), machine.emptyCup, spot);
    TappableDish& cup = singleDish(empty, machine.dish, spot.foot.x);
    CookingTimer& timer = clock(cup.gameObject(), {0, -spot.size.y * 0.5f - 30}, machine.seconds,
                                CookingTimer::FoodOption::Drinks);
    timer.foodToReplaceWhenCooked = empty.handleAs<engine::Image>();
    timer.imgToReplaceWhenCooked = machine.fullCup;
    timer.imgFood = timer.foodToReplaceWhenCooked;
    timer.cookingSoundOnce = machine.poursOnce;
    cup.gameObject().setActive(false);  // the machine's upgrade level shows it
    return cup;
}

// The cups are siblings of the machine, not children, so their spots are canvas positions. The
// returned list keeps the row's order, index 0 being the leftmost cup.
KitchenBuilder::Objects KitchenBuilder::drinkMachine(GameObject& parent,
                                                     const DrinkMachine& machine) {
    decor(parent, machine.machine, machine.sprite, machine.spot);
    Objects cups;
    for (int i = 0; i < machine.cups.count; ++i) {
        cups.push_back(drinkCup(parent, numbered(machine.cup, i), machine, machine.cups.at(i))
                           .gameObject()
                           .handle());
    }
    return cups;
}

KitchenBuilder::Object KitchenBuilder::cookieStand(std::string name, std::string_view dishName) {
    // Must come before the next line, which moves `name` away; building the path afterwards would
    // read a moved-from string.
    const std::string sprite = food(name);
    engine::Image& stand = picture(front_, std::move(name), sprite, kCookieStand);
    return hiddenUntilOffered(singleDish(stand, dishName, kCookieStand.foot.x).gameObject());
}

// The station is its own draggable item, and `plates` is the group that receives it, either a row
// of plates or the chef's hands. The object's name is the item's name, so it has to match what the
// recipes use.
KitchenBuilder::Object KitchenBuilder::ingredient(GameObject& parent, const Ingredient& ingredient,
                                                  GameObject& plates) {
    GameObject& object =
        picture(parent, ingredient.item, ingredient.sprite, ingredient.spot).gameObject();
    auto& station = object.addComponent<TappableIngredient>();
    station.DraggableItem = object.handle();
    station.DishContainer = plates.handle();
    station.invisiblePosition = laneSpot(object, ingredient.spot.foot.x).handle();
    onTap(object, station, &TappableIngredient::triggerProcessIngredientFood);
    return hiddenUntilOffered(object);
}

// Shared by grill and batch. The standing spot is named after the slot because the pieces of food
// share one item name, and laneX is passed in because a batch's slot is a group at the canvas
// origin whose own position says nothing.
TappableCookedItem& KitchenBuilder::cookedItem(GameObject& slot, const Food& food, bool quickCook,
                                               float laneX, GameObject& plates) {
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
    // The picture that cooks and the picture that gets replaced are the same one, so the raw
    // sprite turns into the cooked one in place.
    timer.imgFood = image.handleAs<engine::Image>();
    timer.foodToReplaceWhenCooked = timer.imgFood;
    timer.imgToReplaceWhenCooked = food.cooked;
    timer.fasterTimingBeforeDone = quickCook;
    object.setActive(false);  // a station puts it on
    return item;
}

// Leaves the tap unbound, because a grill and a batch answer it with different TappableItems
// methods.
TappableItems& KitchenBuilder::station(GameObject& parent, const std::string& name,
                                       std::string_view sprite, Spot spot) {
    GameObject& object = picture(parent, name, sprite, spot).gameObject();
    auto& items = object.addComponent<TappableItems>();
    items.invisiblePosition = laneSpot(object, spot.foot.x).handle();
    return items;
}

// Each pan's handle goes both to the caller's list and to the station's ItemsToShow, in the same
// order, so an index means the same pan in either. Both lists are appended to, never cleared.
GameObject& KitchenBuilder::grill(GameObject& parent, const Grill& g, GameObject& plates,
                                  Objects& pans, Objects* padlocks) {
    TappableItems& items = station(parent, g.station, g.sprite, g.spot);
    onTap(items.gameObject(), items, &TappableItems::triggerShowItems);
    for (int i = 0; i < g.pans.count; ++i) {
        const Spot spot = g.pans.at(i);
        GameObject& pan = place(parent, numbered(g.pan, i), spot);
        if (!g.panSprite.empty()) addImage(pan, g.panSprite).raycastTarget = false;
        pan.addComponent<UnlockItem>().WithChildrenToUnlock = true;
        cookedItem(pan, g.food, false, spot.foot.x, plates);
        // Sits near the pan's top right corner: on a pan 126 by 84 the offset from the centre is
        // (49, -32).
        engine::Image& badge =
            w::makeImage(pan, TappableCookedItem::kNoBurnBadge, std::string(kHud) + "noBurn",
                         {spot.size.x * 0.5f - 14, -spot.size.y * 0.5f + 10}, kBadgeSize);
        badge.raycastTarget = false;
        badge.gameObject().setActive(false);
        pan.setActive(false);
        pans.push_back(pan.handle());
        items.ItemsToShow.push_back(pan.handle());
    }
    // Padlocks are made next to the pans, not inside them, since a child of an inactive pan would
    // be hidden with it. Each takes its pan's spot and size, and index i matches the pan list; the
    // names run "ShrimpsPanLocker1", "ShrimpsPanLocker2" and so on.
    for (int i = 0; padlocks && i < g.pans.count; ++i) {
        padlocks->push_back(
            decor(parent, numbered(g.pan + "Locker", i), art(kPadlockArt), g.pans.at(i)).handle());
    }
    return items.gameObject();
}

// Two kinds of clock are at work: this one on the station times the whole batch, and each portion
// gets another from cookedItem. For a pot 122 high the batch clock is centred 91 pixels above the
// pot's centre.
GameObject& KitchenBuilder::batch(GameObject& parent, const Batch& b, GameObject& plates,
                                  Objects& portions) {
    TappableItems& items = station(parent, b.station, b.sprite, b.spot);
    items.Clock = clock(items.gameObject(), {0, -b.spot.size.y * 0.5f - 30}, b.seconds,
                        CookingTimer::FoodOption::FoodWithChildren)
                      .gameObject()
                      .handle();
    onTap(items.gameObject(), items, &TappableItems::triggerprocessFriedItems);
    for (int i = 0; i < b.portions.count; ++i) {
        // Each portion under a holder of its own: the recipes know them all by one name.
        GameObject& holder = group(parent, numbered(b.station + "Portion", i));
        const Spot spot = b.portions.at(i);
        // Raw and cooked use one sprite, so a portion looks ready from the moment it appears. The
        // holder lies at the canvas origin, so the offset carries the whole position: foot (481,
        // 982) with size 100 by 70 gives the centre (481, 947), stored as (-479, 407).
        const Food portion{.item = b.portion,
                           .raw = b.portionSprite,
                           .cooked = b.portionSprite,
                           .size = spot.size,
                           .offsetPx = fromCanvas({spot.foot.x, spot.foot.y - spot.size.y * 0.5f}),
                           .seconds = b.portionSeconds,
                           .dish = b.dish};
        GameObject& object = cookedItem(holder, portion, true, spot.foot.x, plates).gameObject();
        // The portion itself is what gets unlocked and listed, whereas a grill does this with the
        // pan around the food. The holder is never hidden here, so activating the portion is
        // enough to show it.
        object.addComponent<UnlockItem>();
        portions.push_back(object.handle());
        items.ItemsToShow.push_back(object.handle());
    }
    return items.gameObject();
}

}  // namespace game::restaurant
