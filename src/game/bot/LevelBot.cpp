/*
 * Chooses the next object to tap in a running level by reading the scene. nextTap holds back until
 * the player may react, then decide tries the end of the level, the tutorial, the open popups, the
 * taps that need no chef, and lastly the chef's work. For the chef's work, look builds a Snapshot
 * of wants (dishes to be served) and holders (dishes under way), and assign pairs them. The offer
 * methods then put candidate taps to one Choice, which keeps the lowest step and, within a step,
 * the lowest key. readKitchen must have filled the lists of stations, food and plates before that,
 * and decide calls it once as soon as a chef exists.
 */
#include "game/bot/LevelBot.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>

#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/ui/Image.h"
#include "game/bot/TapCheck.h"
#include "game/core/GameConstant.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/customers/OrderPlace.h"
#include "game/customers/PlayerController.h"
#include "game/customers/mainCharacter.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/FoodStages.h"
#include "game/kitchen/KitchenItems.h"
#include "game/kitchen/TappableCookedItem.h"
#include "game/kitchen/TappableDish.h"
#include "game/kitchen/TappableIngredient.h"
#include "game/kitchen/TappableItems.h"
#include "game/kitchen/UnlockItem.h"
#include "game/kitchen/UpdateSingleDish.h"
#include "game/level/GameLost.h"
#include "game/level/GameWin.h"
#include "game/level/RestaurantManager.h"
#include "game/scenes/RestaurantScene.h"
#include "game/templates/RateUsTemplate.h"
#include "game/tutorial/TutorialClick.h"
#include "game/tutorial/TutorialController.h"

namespace game {
namespace {

using State = GameSetting::GameState;
using Chain = std::vector<std::string>;

// An idle player looks the kitchen over this often.
constexpr double kLookSeconds = 0.1;
// The second tap of a throw-away lands within the plate's double-tap time.
constexpr double kSecondTapWithin = TappableDish::kDoubleTapSeconds - 0.05;
// Seconds to spare when the chef reaches cooked food, or it may burn under the chef's hands.
constexpr float kBurnMargin = 0.5f;
// Food closer than this to burning (walk included) is fetched before anything else.
constexpr float kUrgentBurnSeconds = 3.0f;
// Where cooked food goes into the chef's hands: dishes carried and cooking at once.
constexpr int kDishesUnderWay = 3;
constexpr int kDishesUnderWayNoBurn = 2;  // a level lost by one burnt piece
// A customer with less patience left than this is served before anyone else.
constexpr float kAtRiskSeconds = 15.0f;
// Infinity lets food without a burn time pass through the same comparisons as the rest: it is
// never too late to fetch, never urgent, and sorts behind food that will burn when the steps are
// equal.
constexpr float kNever = std::numeric_limits<float>::infinity();

// What a dish under way sits in, in the order the planner prefers them.
enum class Spot { Hand, Counter, Stand, Pan, Batch };

// One dish a customer waits for (or, playing wrong plates, one it did not order).
struct Want {
    // The pointers here lead into live scene objects and menu data, so a want is good for one
    // decision and is read afresh at the next look.
    engine::GameObject* customer = nullptr;
    const Dish* dish = nullptr;
    // Its stageImage is what a plate's recorded stage and its picture are compared with before
    // serving.
    const ItemStage* stage = nullptr;
    // The items in the order they go on, the first one at the front. It stays empty when the combo
    // name cannot be split into known items; such a want fits no holder and starts no cooking.
    Chain chain{};
    float patience = 0.0f;  // seconds left
};

// A dish under way: in a hand, on the counter, a cup, food on a pan or a batch cooking.
struct Holder {
    Spot spot = Spot::Hand;
    engine::GameObject* object = nullptr;  // what is tapped for it
    // Set for the three spots that have a plate and null for a pan or a batch, so look at the spot
    // before using it.
    TappableDish* plate = nullptr;         // Hand, Counter and Stand
    TappableCookedItem* food = nullptr;    // Pan
    std::string dishName{};
    // For a pan, a batch or a cup this is a single item; for a plate it is split out of the combo
    // name of its stage.
    Chain chain{};      // the items it holds, or will hold once collected
    bool ready = true;  // a cup full, food cooked
    float burnIn = kNever;
    // An index into Snapshot::wants, with -1 for none. The wants must therefore keep their order
    // once assign has run.
    int want = -1;  // the want it is planned for
    // A station can add to it where it is: not so for a plate picked up before it was done.
    bool takesMore = true;
};

// The choice among the taps on offer: the lowest step first, then the lowest key.
enum Step {
    // The order of these values is the priority, so moving one changes what the bot does first.
    // Keys are compared only within a step and are mostly seconds: time to burning for collecting,
    // patience for serving, cooking and picking up, walking time for toppings, and walking time
    // negated for stepping aside.
    kUrgentCollect,
    kServe,
    kCook,
    kCollect,
    kTopping,
    kPickUp,
    kThrow,
    kAhead,
    kClearAway,
    kStepAside
};

// A part of the level under its canvas, "Canvas/Kitchen".
std::string levelPart(const char* name) {
    return std::string(names::canvas) + "/" + name;
}

// The button that closes a popup the level controller holds; none once the popup is gone
// (the mission popup goes when played).
engine::GameObject* popupButton(const engine::Handle<engine::GameObject>& popup,
                                const std::string& button) {
    // The handle may be empty or may still lead to an object marked destroyed; both count as no
    // popup, and the button is looked up only after that.
    const engine::GameObject* held = popup.get();
    if (!held || held->isDestroyed()) return nullptr;
    return engine::require(*held, button);
}

// Visits the node itself before its children, in child order, and goes into inactive objects too.
// Dishes, pans and stations that are hidden at the moment are therefore found as well.
void walkTree(engine::GameObject& node, const std::function<void(engine::GameObject&)>& visit) {
    visit(node);
    for (std::size_t i = 0; i < node.childCount(); ++i) walkTree(node.child(i), visit);
}

// Splits a joined name by trying each item as a prefix and backing out when the remainder cannot
// be split. With items "ab", "abc" and "d", the name "abcd" first tries "ab", finds nothing for
// "cd", drops it and ends with "abc", "d". Item names must not be empty, as each match has to
// shorten the rest.
bool splitInto(std::string_view rest, const std::vector<KitchenItem>& items, Chain& out) {
    if (rest.empty()) return true;
    for (const KitchenItem& item : items) {
        if (!rest.starts_with(item.name)) continue;
        out.emplace_back(item.name);
        if (splitInto(rest.substr(item.name.size()), items, out)) return true;
        // Undoes the failed guess, so that `out` holds just the items of the path being tried and
        // is back as it came when the whole split fails.
        out.pop_back();
    }
    return false;
}

// The station puts `food` on: its slots are the food's pans, or the portions themselves.
bool putsOn(const TappableItems& station, const engine::GameObject& food) {
    // The two cases: a portion is itself the slot, while grilled food is a direct child of the pan
    // that is the slot. Food nested any deeper would not be recognised.
    return std::any_of(station.ItemsToShow.begin(), station.ItemsToShow.end(),
                       [&](const auto& slot) {
                           const engine::GameObject* s = slot.get();
                           return s && (s == &food || s == food.parent());
                       });
}

std::string_view pictureOf(const engine::GameObject& object) {
    const auto* image = engine::requireComponent<engine::Image>(object);
    return image ? std::string_view(image->spritePath()) : std::string_view();
}

// The customer takes the plate as `dish` at `stage`: the rule its serving follows.
bool showsStage(const TappableDish& plate, const Dish& dish, const ItemStage& stage) {
    // The dish, the recorded stage and the picture on show must all agree; a plate whose record
    // has moved on while its image has not is not taken for that stage.
    return plate.dish == dish && plate.foodStage.stageImage == stage.stageImage &&
           pictureOf(plate.gameObject()) == stage.stageImage;
}

// The stage `plate`, making `foodID`, would move to with `item` added, by the rules of
// FoodStages::updateDish; nullptr when it would not take the item.
const ItemStage* stageWith(const TappableDish& plate, std::string_view foodID,
                           std::string_view item, const Restaurant& restaurant) {
    // Example: with combo names "A" and "B" recorded and "C" to be added, the stage looked for is
    // named "C" or "CB" and belongs to step 2. A plate already at level 2, or still below level 1,
    // is turned down.
    const auto& added = plate.lastLevelComboName;
    // The newer item is written in front of the earlier name, which is why itemChain reverses what
    // it splits.
    const std::string afterPrevious =
        std::string(item) + (added.empty() ? std::string() : added.back());
    // An empty record and a record of one entry both lead to step 1; from two entries on, the step
    // equals the number of entries.
    const int nextStep = std::max(1, static_cast<int>(added.size()));
    for (const Dish& dish : restaurant.dish) {
        if (dish.DishName != foodID) continue;
        for (const Levels& step : dish.LevelsNumber) {
            // Accepts just the step that follows the plate's level: not the level it is at, and
            // not one that would skip a level.
            if (step.levelNumber != nextStep || step.levelNumber == plate.levelNumber ||
                plate.levelNumber < step.levelNumber - 1) {
                continue;
            }
            for (const ItemStage& stage : step.FoodStages) {
                if (stage.comboName != item && stage.comboName != afterPrevious) continue;
                // The first stage with a matching name settles the answer. If the plate already
                // holds the item the result is nullptr at once, without trying further stages.
                return plate.holdsItem(item) ? nullptr : &stage;
            }
        }
    }
    return nullptr;
}

const Restaurant* restaurantInPlay(int restaurant) {
    // Gives nullptr while no FoodStages instance exists or the restaurant is not listed; callers
    // test for it and then offer nothing that depends on the menu.
    const FoodStages* stages = FoodStages::instance.get();
    return stages ? findRestaurant(stages->Restaurants, restaurant) : nullptr;
}

bool fits(const Holder& holder, const Want& want) {
    // Together with the size test below, this lets a plate that takes no more items fit only a
    // want it already completes.
    if (!holder.takesMore && holder.chain.size() < want.chain.size()) return false;
    // The holder's items must be the beginning of the want's chain. A holder with [Bun] fits [Bun,
    // Patty], while one with [Patty] does not, because items cannot be slipped in underneath. An
    // empty chain fits nothing.
    return !holder.chain.empty() && holder.dishName == want.dish->DishName &&
           holder.chain.size() <= want.chain.size() &&
           std::equal(holder.chain.begin(), holder.chain.end(), want.chain.begin());
}

bool completes(const Holder& holder, const Want& want) {
    // A prefix of equal length is the whole chain, so no second comparison of the items is needed.
    return fits(holder, want) && holder.chain.size() == want.chain.size();
}

// The item a holder's planned dish takes next; nullptr when it is unplanned or complete.
const std::string* nextItem(const std::vector<Want>& wants, const Holder& holder) {
    if (holder.want < 0) return nullptr;
    const Want& want = wants[static_cast<std::size_t>(holder.want)];
    // The number of items held is also the index of the next one: with one of three items on the
    // plate, chain[1] is next. The pointer leads into `wants` and must not outlive the snapshot.
    return holder.chain.size() < want.chain.size() ? &want.chain[holder.chain.size()] : nullptr;
}

// Which want a holder goes to: a customer about to give up first, then one the holder
// completes, then the most urgent; lower is better.
std::pair<int, float> preference(const Holder& holder, const Want& want) {
    // Pairs compare by the first number and then by patience. For a holder that completes an order
    // with 40 seconds left and merely begins one with 10 seconds left, the pairs are {1, 40} and
    // {0, 10}, so it goes to the second customer.
    if (want.patience < kAtRiskSeconds) return {0, want.patience};
    return {completes(holder, want) ? 1 : 2, want.patience};
}

// Plans each holder, the furthest along first, for the want it fits best.
void assign(std::vector<Holder>& holders, const std::vector<Want>& wants) {
    // Sorts indexes instead of the holders, which stay where they are. Take two wants for [A, B],
    // with 20 and 40 seconds left, and holders [A] and [A, B]: the fuller holder chooses first and
    // gets the 20-second want, then [A] is planned for the other.
    std::vector<std::size_t> order(holders.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (holders[a].chain.size() != holders[b].chain.size()) {
            return holders[a].chain.size() > holders[b].chain.size();
        }
        // Among equally long chains the earlier Spot chooses first, so a dish in the hand is
        // planned before one on the counter or still in a pan. The sort is stable, so full ties
        // keep the order in which the holders were read.
        return holders[a].spot < holders[b].spot;
    });
    std::vector<bool> taken(wants.size(), false);
    for (std::size_t index : order) {
        Holder& holder = holders[index];
        holder.want = -1;
        for (std::size_t w = 0; w < wants.size(); ++w) {
            // A want is given to one holder at most. Without this, two plates would be built for
            // one order while another customer's went unplanned.
            if (taken[w] || !fits(holder, wants[w])) continue;
            // The comparison is strict, so of two equally good wants the one read first stays.
            if (holder.want < 0 ||
                preference(holder, wants[w]) <
                    preference(holder, wants[static_cast<std::size_t>(holder.want)])) {
                holder.want = static_cast<int>(w);
            }
        }
        if (holder.want >= 0) taken[static_cast<std::size_t>(holder.want)] = true;
    }
}

int hiddenHands(const mainCharacter& chef) {
    // A hidden hand is an empty one. Empty handles are not counted, so zero means that nothing
    // more can be picked up.
    return static_cast<int>(
        std::count_if(chef.Hands.begin(), chef.Hands.end(), [](const auto& hand) {
            const engine::GameObject* h = hand.get();
            return h && !h->activeSelf();
        }));
}

// Cooked food is taken only with a hand free, even where it goes onto a counter plate.
bool handFree(const mainCharacter& chef) {
    return std::any_of(chef.Hands.begin(), chef.Hands.end(), [](const auto& hand) {
        const engine::GameObject* h = hand.get();
        const auto* dish = h ? engine::requireComponent<TappableDish>(*h) : nullptr;
        // Stricter than hiddenHands: a hidden hand with a dish laid over it is in use although the
        // hand itself is not shown.
        return h && !h->activeSelf() && dish && !dish->hasDishOver;
    });
}

// Where the chef stands for a tap on `object`.
const engine::GameObject& spotOf(const engine::GameObject& object,
                                 const engine::Handle<engine::GameObject>& spot) {
    // Without a standing point of its own, the tapped object's position stands in, so walking
    // times can still be compared.
    const engine::GameObject* standing = spot.get();
    return standing ? *standing : object;
}

// Counts direct children only, and only hidden ones that are dishes: a hidden plate is one that is
// free for the next food.
int hiddenPlates(const engine::GameObject& container) {
    int hidden = 0;
    for (std::size_t i = 0; i < container.childCount(); ++i) {
        const engine::GameObject& plate = container.child(i);
        if (!plate.activeSelf() && engine::requireComponent<TappableDish>(plate)) ++hidden;
    }
    return hidden;
}

}  // namespace

std::vector<std::string> itemChain(std::string_view comboName, int restaurant) {
    Chain chain;
    // An empty result means that the name is empty or does not split completely; callers treat it
    // as a dish they cannot plan.
    if (comboName.empty() || !splitInto(comboName, kitchenItemsOf(restaurant), chain)) return {};
    // Combo names put the newest item first. With items Bun and Patty, "PattyBun" splits into
    // [Patty, Bun] and becomes [Bun, Patty], the order of making.
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Collects all three kinds of source in one walk and decides afterwards: an ingredient station
// comes before cooked food, and cooked food before a dish that is ready by itself. The stations
// are kept aside because the walk may meet a food before the station that cooks it.
std::optional<ItemSource> findItemSource(engine::GameObject& kitchen, std::string_view item) {
    ItemSource cooked{ItemSource::Kind::Cooked, {}, {}};
    ItemSource ready{ItemSource::Kind::Ready, {}, {}};
    std::optional<ItemSource> ingredient;
    std::vector<TappableItems*> stations;
    // Every object of the kitchen is asked what it is; most are none of these.
    walkTree(kitchen, [&](engine::GameObject& object) {
        if (auto* station = object.getComponent<TappableIngredient>()) {
            if (const engine::GameObject* named = station->DraggableItem.get();
                named && named->name() == item) {
                // A later station with the same item replaces an earlier one, so the last one in
                // the tree is returned.
                ingredient = ItemSource{ItemSource::Kind::Ingredient, object.handle(), {}};
            }
        }
        if (object.getComponent<TappableCookedItem>() && object.name() == item) {
            cooked.pieces.push_back(object.handle());
        }
        if (const auto* plate = object.getComponent<TappableDish>();
            plate && object.getComponent<UpdateSingleDish>() && plate->foodID == item) {
            ready.pieces.push_back(object.handle());
        }
        if (auto* station = object.getComponent<TappableItems>()) stations.push_back(station);
    });
    if (ingredient) return ingredient;
    if (!cooked.pieces.empty()) {
        for (TappableItems* station : stations) {
            // Only the first piece is matched to a station. When no station puts it on, the source
            // is still returned as Cooked, with an empty station handle.
            if (putsOn(*station, *cooked.pieces.front().get())) {
                cooked.station = station->gameObject().handle();
            }
        }
        return cooked;
    }
    if (!ready.pieces.empty()) return ready;
    return std::nullopt;
}

// What the bot sees when it looks: the chef, the orders, and the dishes under way.
struct LevelBot::Snapshot {
    // Raw pointers are enough here because a snapshot is built, used and dropped within one call
    // of decide.
    mainCharacter* chef = nullptr;
    const Restaurant* restaurant = nullptr;
    std::vector<Want> wants;
    std::vector<Holder> holders;
    std::vector<engine::GameObject*> ordering;  // customers showing an order
    // Keeps a surplus dish in the hand for the customer to come, and is the condition for cooking
    // ahead.
    bool customersComing = false;               // someone is still walking in
    // Changes how roomToCook counts: by dishes under way in all when true, by free plates for that
    // one food when false.
    bool hands = false;                         // cooked food goes straight into the hands
};

struct LevelBot::Choice {
    engine::GameObject* target = nullptr;
    // Starting at the largest int, the first real candidate beats the empty choice whatever its
    // key is.
    int step = std::numeric_limits<int>::max();
    float key = 0.0f;
    bool startsThrow = false;

    void offer(engine::GameObject* candidate, int candidateStep, float candidateKey,
               bool isThrow = false) {
        if (!candidate) return;
        // Lower wins, and an equal key does not replace what is held. With two toppings at 1.2 and
        // 0.8 seconds the second is taken; with two at 0.8 the one offered first stays.
        if (candidateStep > step || (candidateStep == step && candidateKey >= key)) return;
        target = candidate;
        step = candidateStep;
        key = candidateKey;
        startsThrow = isThrow;
    }
};

LevelBot::LevelBot(engine::World& world, Options options)
    : world_(world), options_(options), player_(options.player, options.seed) {}

// A chain of gates, from the cheapest to the full look at the scene. Watching comes before the
// other gates, so that things which appear while the bot may not tap are still noticed in the
// frame they appear.
engine::GameObject* LevelBot::nextTap() {
    const double now = world_.time().unscaledTime();
    // The expert acts on what it sees in the very frame it shows.
    if (!player_.expert()) watch(now);
    if (player_.reacting(now)) return nullptr;
    // The tiny allowance absorbs rounding of the times, so a frame that falls exactly on the end
    // of the reaction time is not passed over.
    if (lastTap_ && now - *lastTap_ < options_.reactionSeconds - 1e-9) return nullptr;
    if (now < nextLook_) return nullptr;
    engine::GameObject* target = decide(now);
    if (!target) {
        // With nothing to do, the kitchen is not searched again for a tenth of a second. A new
        // sight noticed by watch sets nextLook_ back to zero and ends the wait early.
        nextLook_ = now + kLookSeconds;
        return nullptr;
    }
    // Aiming reads playTap_, which decide has just set, so the two must run in this order.
    tapPoint_ = player_.aim(world_, *target, playTap_, now);
    lastTap_ = now;
    ++taps_;
    return target;
}

void LevelBot::watch(double now) {
    const mainCharacter* chef = mainCharacter::instance.get();
    const bool walking = chef && chef->isWalking();
    // The end of a walk counts as something seen, with no object attached: the chef being free
    // again is news that the player has to react to.
    if (chefWalked_ && !walking) player_.saw(now, nullptr);
    chefWalked_ = walking;
    std::vector<Sight> sights = sightsNow();
    bool seen = false;
    for (const Sight& sight : sights) {
        // Compares object and state together, so food that was seen cooked and is now burnt is
        // reported a second time.
        const bool before = std::any_of(sights_.begin(), sights_.end(), [&](const Sight& s) {
            return s.state == sight.state && s.object == sight.object;
        });
        if (!before) {
            player_.saw(now, sight.object.get());
            seen = true;
        }
    }
    // Only the last look is remembered. An object that goes out of sight and comes back is
    // therefore new again.
    sights_ = std::move(sights);
    // What came into sight is looked at as soon as the reaction allows.
    if (seen) nextLook_ = 0.0;
}

std::vector<LevelBot::Sight> LevelBot::sightsNow() const {
    enum SightState { kShown, kCooked, kBurnt };
    std::vector<Sight> sights;
    // Whatever is not shown on screen is dropped here, so watch reports an object in the frame it
    // becomes visible and not when it is created.
    const auto add = [&sights](engine::GameObject* object, int state = kShown) {
        if (shownOnScreen(object)) sights.push_back({object->handle(), state});
    };
    if (const TutorialController* lesson = TutorialController::instance.get())
        add(lesson->currentOverlay());
    const RestaurantManager* level = RestaurantManager::instance.get();
    if (!level) return sights;
    const std::string decline =
        std::string(levelNames::popupWindow) + "/" + levelNames::declineExtraTime;
    add(popupButton(level->MissionPopup, levelNames::playButton));
    add(popupButton(level->_CusBuyTime, decline));
    add(level->_gameWin.get());
    add(level->_gameLose.get());
    for (const auto& handle : level->OrderPlace) {
        engine::GameObject* place = handle.get();
        auto* orderPlace = place ? engine::requireComponent<OrderPlace>(*place) : nullptr;
        if (orderPlace) add(orderPlace->Coins.get());
    }
    // Absent before the level is built: quietly looked for.
    if (engine::GameObject* customers = world_.find(levelPart(levelNames::customers))) {
        for (std::size_t i = 0; i < customers->childCount(); ++i) {
            engine::GameObject& customer = customers->child(i);
            const auto* order = customer.getComponent<PlayerController>();
            if (!order || !order->isOrder) continue;
            const engine::GameObject* bubble = order->_OrderBanner.get();
            if (!order->hideOrderBanner && bubble && bubble->activeSelf()) add(&customer);
            engine::GameObject* small = order->smallOrderBanner.get();
            if (!order->hideSmallOrderBanner && small && small->activeSelf()) add(small);
        }
    }
    // Burnt is tested before done, so a piece has one state at a time and turning from cooked to
    // burnt makes a new sight. Until readKitchen has run, this list and the one of cups are empty
    // and no food is reported.
    for (const CookedPiece& piece : cooked_) {
        TappableCookedItem* food = piece.food.get();
        const CookingTimer* clock = food ? CookingTimer::of(food->gameObject()) : nullptr;
        if (food && food->isBurned)
            add(&food->gameObject(), kBurnt);
        else if (clock && clock->isDone)
            add(&food->gameObject(), kCooked);
    }
    for (const auto& handle : singleDishes_) {
        TappableDish* cup = handle.get();
        const CookingTimer* clock = cup ? CookingTimer::of(cup->gameObject()) : nullptr;
        // A cup without a cooking clock counts as full from the start; one with a clock counts
        // when the clock is done.
        if (cup && (!clock || clock->isDone)) add(&cup->gameObject(), kCooked);
    }
    return sights;
}

// The order of the branches is the rule: each one that applies keeps the later ones from running,
// so normal play is reached only with the level undecided, no tutorial running and none of the
// level's popups on show.
engine::GameObject* LevelBot::decide(double now) {
    // Cleared on every call and set again just before normal play, so taps on popups, tutorial
    // steps and result buttons are aimed without it.
    playTap_ = false;
    if (GameSetting::levelDecided()) {
        return options_.playOn ? goOnTap() : nullptr;
    }
    mainCharacter* chef = mainCharacter::instance.get();
    // Read before the tutorial's taps take plates and cups off the kitchen.
    if (chef && !kitchenRead_) readKitchen();
    // A tutorial is followed step by step, each tap once the chef has done the last one; the
    // second tap of a plate to throw away follows at once.
    if (TutorialController::running()) {
        // Tested before the chef's walk, because the second tap has a time limit and must not wait
        // for the chef to arrive.
        if (engine::GameObject* plate = secondThrowTap(now)) return plate;
        if (chef && chef->isWalking()) return nullptr;
        engine::GameObject* target = tutorialTap(world_);
        const auto* guided = target ? target->getComponent<TutorialClick>() : nullptr;
        if (guided && guided->enabled() && guided->DoubleTap) {
            // Remembers the plate and the time, so that the next call makes the second tap instead
            // of asking the tutorial again.
            throwing_ = target->handle();
            throwStarted_ = now;
        }
        return target;
    }
    // The level's popups come first; a button still flying in is waited for.
    if (const RestaurantManager* level = RestaurantManager::instance.get()) {
        const std::string decline =
            std::string(levelNames::popupWindow) + "/" + levelNames::declineExtraTime;
        for (engine::GameObject* button : {popupButton(level->MissionPopup, levelNames::playButton),
                                           popupButton(level->_CusBuyTime, decline)}) {
            // A popup button that is shown but covered ends the decision with nullptr, so nothing
            // behind the popup is tapped in the meantime.
            if (shownOnScreen(button)) return reachable(*button) ? button : nullptr;
        }
    }
    if (GameSetting::_gameState != State::isPlaying || !chef) return nullptr;
    playTap_ = true;
    // These taps do not need the chef, so they are tried while the chef is still walking;
    // everything after them waits for the arrival.
    if (engine::GameObject* target = handsFreeTap(now)) return target;
    if (chef->isWalking()) return nullptr;
    const Choice choice = chefTap(look(*chef));
    // A throw takes two taps. This records the first, and secondThrowTap makes the second on a
    // later call. The usual reaction time lies between the two, so reactionSeconds has to stay
    // within kSecondTapWithin for the pair to count.
    if (choice.target && choice.startsThrow) {
        throwing_ = choice.target->handle();
        throwStarted_ = now;
    }
    return choice.target;
}

engine::GameObject* LevelBot::goOnTap() const {
    const RestaurantManager* level = RestaurantManager::instance.get();
    if (!level) return nullptr;
    const bool won = GameSetting::_gameState == State::isGameWin;
    // The rating prompt over the won popup is put off, as most players do.
    const std::string later = std::string(names::canvas) + "/" + kRateUsName + "/" + kRateUsLater;
    // Absent on most levels: quietly looked for.
    if (engine::GameObject* prompt = world_.find(later); shownOnScreen(prompt)) {
        return reachable(*prompt) ? prompt : nullptr;
    }
    const std::string button =
        won ? std::string(GameWin::kWindow) + "/" + GameWin::kNextButton
            : std::string(levelNames::popupWindow) + "/" + GameLost::kReplayButton;
    // A popup not up yet (the banner shows first) is not asked for, so nothing is logged.
    const engine::Handle<engine::GameObject>& popup = won ? level->_gameWin : level->_gameLose;
    // Makes sure the popup is active before its button is looked up, and gives nullptr until then,
    // so the caller simply asks again later.
    const engine::GameObject* shownPopup = popup.get();
    if (!shownPopup || !shownPopup->activeInHierarchy()) return nullptr;
    engine::GameObject* target = popupButton(popup, button);
    return shownOnScreen(target) && reachable(*target) ? target : nullptr;
}

void LevelBot::readKitchen() {
    // Set before anything else, so the kitchen is read once, even when the lookup below finds
    // none. The lists are kept as handles, and their users test each one because an object may be
    // gone by then.
    kitchenRead_ = true;
    restaurant_ = GameSetting::currentRestaurant;
    engine::GameObject* kitchen = engine::require(world_, levelPart(levelNames::kitchen));
    if (!kitchen) return;
    // Every object of the kitchen is asked what it is; most are none of these.
    walkTree(*kitchen, [this](engine::GameObject& object) {
        if (auto* station = object.getComponent<TappableIngredient>()) {
            ingredients_.push_back(station->handleAs<TappableIngredient>());
        }
        if (auto* station = object.getComponent<TappableItems>())
            stations_.push_back(station->handleAs<TappableItems>());
        if (auto* food = object.getComponent<TappableCookedItem>()) {
            // Food that does not name its dish takes the name from its plates: the first one in
            // its container with a foodID that is not empty. The name stays empty when none has
            // one.
            std::string dish = food->dishMatchingName;
            if (const engine::GameObject* plates = food->DishContainer.get();
                dish.empty() && plates) {
                for (std::size_t i = 0; i < plates->childCount() && dish.empty(); ++i) {
                    if (const auto* plate =
                            engine::requireComponent<TappableDish>(plates->child(i)))
                        dish = plate->foodID;
                }
            }
            cooked_.push_back({food->handleAs<TappableCookedItem>(), {}, dish});
        }
        if (auto* plate = object.getComponent<TappableDish>()) {
            // A dish that updates by itself is kept apart from the plates that are built up item
            // by item: it is read as a Stand holder with one item and is never given toppings.
            auto& list = object.getComponent<UpdateSingleDish>() ? singleDishes_ : counterPlates_;
            list.push_back(plate->handleAs<TappableDish>());
        }
    });
    // Done after the walk, since a station and its food can come in either order. Food that no
    // station puts on keeps an empty station, and pieceOf then passes over it, so it is never
    // cooked on purpose.
    for (const auto& station : stations_) {
        for (CookedPiece& piece : cooked_) {
            if (putsOn(*station.get(), piece.food->gameObject())) piece.station = station;
        }
    }
}

engine::GameObject* LevelBot::secondThrowTap(double now) {
    engine::GameObject* plate = throwing_.get();
    if (!plate) return nullptr;
    // Forgotten before the checks, so there is one attempt per throw. If it is too late or the
    // plate is covered, a later decision has to begin again with a first tap.
    throwing_.reset();
    const auto* dish = engine::requireComponent<TappableDish>(*plate);
    // The limit is a little shorter than the plate's own double-tap time, which leaves room for a
    // frame between deciding and tapping.
    const bool inTime = now - throwStarted_ <= kSecondTapWithin;
    return inTime && shownOnScreen(plate) && dish && dish->isReadyToServe && reachable(*plate)
               ? plate
               : nullptr;
}

// Ordered by how soon the chance is lost: the second tap of a throw runs against a time limit,
// burnt food keeps a pan blocked, and coins just keep a place occupied.
engine::GameObject* LevelBot::handsFreeTap(double now) {
    if (engine::GameObject* plate = secondThrowTap(now)) return plate;
    // Burnt food goes in the bin at a tap; it only blocks its pan.
    for (const CookedPiece& piece : cooked_) {
        TappableCookedItem* food = piece.food.get();
        if (food && food->isBurned && shownOnScreen(&food->gameObject()) &&
            reachable(food->gameObject())) {
            return &food->gameObject();
        }
    }
    // Coins collected early free the place for the next customer.
    if (const RestaurantManager* manager = RestaurantManager::instance.get()) {
        for (const auto& handle : manager->OrderPlace) {
            const engine::GameObject* place = handle.get();
            const auto* orderPlace = place ? engine::requireComponent<OrderPlace>(*place) : nullptr;
            engine::GameObject* coins = orderPlace ? orderPlace->Coins.get() : nullptr;
            if (shownOnScreen(coins) && reachable(*coins)) return coins;
        }
    }
    return nullptr;
}

LevelBot::Snapshot LevelBot::look(mainCharacter& chef) const {
    Snapshot now;
    now.chef = &chef;
    // Set before the orders are read, because addWrongPlate searches this menu. Likewise assign
    // comes last, as it needs both the wants and the holders complete.
    now.restaurant = restaurantInPlay(restaurant_);
    readOrders(now);
    readHolders(now);
    assign(now.holders, now.wants);
    return now;
}

void LevelBot::readOrders(Snapshot& now) const {
    engine::GameObject* customers = engine::require(world_, levelPart(levelNames::customers));
    if (!customers) return;
    for (std::size_t i = 0; i < customers->childCount(); ++i) {
        engine::GameObject& customer = customers->child(i);
        // The spawn points stand among the customers.
        const auto* order = customer.getComponent<PlayerController>();
        if (!order || !shownOnScreen(&customer)) continue;
        if (!order->isOrder) {
            // A customer without an order yet counts as coming only while hideOrderBanner is
            // unset. One match is enough, and later customers cannot clear it.
            now.customersComing = now.customersComing || !order->hideOrderBanner;
            continue;
        }
        const engine::GameObject* bubble = order->_OrderBanner.get();
        if (order->hideOrderBanner || !bubble || !bubble->activeSelf()) continue;
        // Kept separately from the wants, because stepping aside needs customers to walk to even
        // when none of their dishes could be planned.
        now.ordering.push_back(&customer);
        if (options_.strategy == Strategy::Serve) {
            addOrder(now, customer, *order);
        } else {
            addWrongPlate(now, customer, *order);
        }
    }
}

void LevelBot::addOrder(Snapshot& now, engine::GameObject& customer,
                        const PlayerController& order) const {
    // _timeLeft is taken off the full waiting time, so it is used here as the time already spent:
    // with a full time of 60 and a value of 50, 10 seconds remain and the customer counts as at
    // risk. The result passes through player_.reads, so it is the player's estimate.
    const float patience =
        player_.reads(customer, static_cast<float>(GameSetting::TIME_CUS) - order._timeLeft);
    // Dish and stage are paired by index, and the shorter list limits the loop so that neither is
    // read past its end.
    const std::size_t dishes = std::min(order.randomDish.size(), order.randomFoodStage.size());
    for (std::size_t d = 0; d < dishes; ++d) {
        const ItemStage& stage = order.randomFoodStage[d];
        now.wants.push_back({.customer = &customer,
                             .dish = &order.randomDish[d],
                             .stage = &stage,
                             .chain = itemChain(stage.comboName, restaurant_),
                             .patience = patience});
    }
    // The small banner runs on a clock of its own, so its dish becomes a want with a separate
    // patience, which can be more or less urgent than the main order of the same customer.
    const engine::GameObject* small = order.smallOrderBanner.get();
    if (order.hideSmallOrderBanner || !small || !small->activeSelf() || !order.smallDish ||
        !order.smallFoodStage) {
        return;
    }
    now.wants.push_back(
        {.customer = &customer,
         .dish = &*order.smallDish,
         .stage = &*order.smallFoodStage,
         .chain = itemChain(order.smallFoodStage->comboName, restaurant_),
         .patience = player_.reads(*small, static_cast<float>(GameConstant::TIME_SMALL_BANNER) -
                                               order.timeLeftSmallOrderBanner)});
}

void LevelBot::addWrongPlate(Snapshot& now, engine::GameObject& customer,
                             const PlayerController& order) const {
    if (!now.restaurant) return;
    // The shortest dish the kitchen can make now that this customer did not order.
    Want wrong{.customer = &customer,
               .patience = player_.reads(
                   customer, static_cast<float>(GameSetting::TIME_CUS) - order._timeLeft)};
    const auto ordered = [&](const ItemStage& stage) {
        return std::any_of(order.randomFoodStage.begin(), order.randomFoodStage.end(),
                           [&](const ItemStage& s) { return s.stageImage == stage.stageImage; });
    };
    const auto makeable = [this](const Chain& chain) {
        // An empty chain is refused first, because all_of is true for an empty list and a name
        // that could not be split would otherwise pass as makeable.
        return !chain.empty() && std::all_of(chain.begin(), chain.end(),
                                             [this](const auto& item) { return available(item); });
    };
    for (const Dish& dish : now.restaurant->dish) {
        if (dish.foodType == Dish::FoodType::CookieType) continue;
        for (const Levels& step : dish.LevelsNumber) {
            for (const ItemStage& stage : step.FoodStages) {
                Chain chain = itemChain(stage.comboName, restaurant_);
                if (ordered(stage) || !makeable(chain)) continue;
                // Only a strictly shorter chain replaces the one held. For makeable stages of 3, 2
                // and 2 items, in that order, the second is kept.
                if (wrong.dish && chain.size() >= wrong.chain.size()) continue;
                wrong.dish = &dish;
                wrong.stage = &stage;
                wrong.chain = std::move(chain);
            }
        }
    }
    // When everything that can be made was ordered, or nothing can be made, the customer adds no
    // want and gets no plate.
    if (wrong.dish) now.wants.push_back(std::move(wrong));
}

void LevelBot::readHolders(Snapshot& now) const {
    const mainCharacter& chef = *now.chef;
    // The row the hands stand in. Comparing it with a food's DishContainer further down tells
    // whether cooked food goes directly into the hands.
    const engine::GameObject* dishes = chef.Hands[0] ? chef.Hands[0]->parent() : nullptr;
    for (const auto& handle : chef.Hands) {
        engine::GameObject* hand = handle.get();
        auto* handDish = hand ? engine::requireComponent<TappableDish>(*hand) : nullptr;
        if (!handDish || !hand->activeSelf()) continue;
        // A hand either shows its own dish or carries another one laid over it. In the second case
        // the plate on top is the one to tap and to read.
        engine::GameObject* over = handDish->DishOver.get();
        TappableDish* carried = over ? engine::requireComponent<TappableDish>(*over) : handDish;
        if (!carried) continue;
        // Only a person's wrong tap picks a plate up half made; the expert plays as fitted.
        const engine::GameObject* row = carried->gameObject().parent();
        // For a player who is not the expert, a carried plate can still be added to only if some
        // ingredient station serves the row that plate belongs to. Otherwise it must already be
        // complete to fit a want.
        const bool takesMore =
            player_.expert() ||
            std::any_of(ingredients_.begin(), ingredients_.end(), [row](const auto& station) {
                return station && station->DishContainer.get() == row;
            });
        now.holders.push_back({.spot = Spot::Hand,
                               .object = &carried->gameObject(),
                               .plate = carried,
                               .dishName = carried->foodID,
                               .chain = itemChain(carried->foodStage.comboName, restaurant_),
                               .takesMore = takesMore});
    }
    for (const auto& handle : counterPlates_) {
        TappableDish* plate = handle.get();
        // A plate with a dish beneath it is left out here. Plates laid over a hand are read
        // through DishOver in the loop above, so the same plate does not count twice.
        if (!plate || !shownOnScreen(&plate->gameObject()) || plate->DishBeneath) continue;
        now.holders.push_back({.spot = Spot::Counter,
                               .object = &plate->gameObject(),
                               .plate = plate,
                               .dishName = plate->foodID,
                               .chain = itemChain(plate->foodStage.comboName, restaurant_)});
    }
    for (const auto& handle : singleDishes_) {
        TappableDish* cup = handle.get();
        if (!cup || !shownOnScreen(&cup->gameObject()) || cup->DishBeneath) continue;
        const CookingTimer* clock = CookingTimer::of(cup->gameObject());
        now.holders.push_back({.spot = Spot::Stand,
                               .object = &cup->gameObject(),
                               .plate = cup,
                               .dishName = cup->foodID,
                               .chain = {cup->foodID},
                               .ready = !clock || clock->isDone});
    }
    for (const CookedPiece& piece : cooked_) {
        TappableCookedItem* food = piece.food.get();
        // Tested before hidden food is skipped, since where the food goes is a fact of the kitchen
        // and holds while the pans are empty.
        now.hands = now.hands || (food && food->DishContainer.get() == dishes);
        if (!food || !shownOnScreen(&food->gameObject()) || food->isBurned) continue;
        const CookingTimer* clock = CookingTimer::of(food->gameObject());
        Holder holder{.spot = Spot::Pan,
                      .object = &food->gameObject(),
                      .food = food,
                      .dishName = piece.dishName,
                      .chain = {food->gameObject().name()},
                      .ready = clock && clock->isDone};
        // A clock put away after cooking (a drink, the no-burn booster) never burns the food.
        if (holder.ready && clock->gameObject().activeSelf() &&
            clock->_foodOption == CookingTimer::FoodOption::CookedFood) {
            // The clock's full time less the time run so far: at 14 of 20 seconds, 6 are left
            // before it burns. In all other cases burnIn stays at kNever.
            holder.burnIn = player_.reads(food->gameObject(), clock->_timeNum - clock->_timeCook);
        }
        now.holders.push_back(std::move(holder));
    }
    for (const auto& handle : stations_) {
        TappableItems* station = handle.get();
        const engine::GameObject* clock = station ? station->Clock.get() : nullptr;
        if (!clock || !clock->activeSelf() || !shownOnScreen(&station->gameObject())) continue;
        // A batch cooking: one more portion on its way.
        for (const CookedPiece& piece : cooked_) {
            // The first piece belonging to the station supplies the item and dish name, and the
            // break below makes one holder per batch however many portions it will give.
            if (piece.station.get() != station || !piece.food) continue;
            now.holders.push_back({.spot = Spot::Batch,
                                   .object = &station->gameObject(),
                                   .dishName = piece.dishName,
                                   .chain = {piece.food->gameObject().name()},
                                   .ready = false});
            break;
        }
    }
}

LevelBot::Choice LevelBot::chefTap(const Snapshot& now) const {
    Choice choice;
    // All offers go to the same Choice, and the steps, not the order of these calls, decide
    // between them. The order matters only for equal step and key, where the earlier offer stays.
    offerServing(now, choice);
    offerCollecting(now, choice);
    offerCooking(now, choice);
    offerToppings(now, choice);
    offerPickingUp(now, choice);
    offerClearingAway(now, choice);
    return choice;
}

void LevelBot::offerServing(const Snapshot& now, Choice& choice) const {
    for (const Holder& holder : now.holders) {
        if (holder.spot != Spot::Hand || holder.want < 0) continue;
        const Want& want = now.wants[static_cast<std::size_t>(holder.want)];
        // Having the right items is not enough: the plate must also show the ordered stage, as
        // that is what the serving compares.
        if (!completes(holder, want) || !showsStage(*holder.plate, *want.dish, *want.stage))
            continue;
        // When playing wrong plates, a held dish that the customer did order would turn the tap
        // into a proper serving, so the tap waits until no hand holds one.
        if (options_.strategy == Strategy::WrongPlates && heldDishOrderedBy(now, *want.customer))
            continue;
        engine::GameObject* body = engine::require(*want.customer, PlayerController::kTapArea);
        if (body && reachable(*body)) choice.offer(body, kServe, want.patience);
    }
}

void LevelBot::offerCollecting(const Snapshot& now, Choice& choice) const {
    if (!handFree(*now.chef)) return;
    const bool noBurn = GameSetting::levelType == GameSetting::LevelType::NoBurn;
    for (const Holder& holder : now.holders) {
        if (holder.spot != Spot::Pan || !holder.ready || !roomForFood(now, *holder.food)) continue;
        // Food nobody waits for is fetched only to keep it from burning.
        if (holder.want < 0 && holder.burnIn == kNever) continue;
        const float walk = walkSeconds(now, spotOf(*holder.object, holder.food->invisiblePosition));
        // Example with a walk of 1 second: food burning in 1.4 seconds is left, as it would not be
        // reached with half a second to spare; at 3.5 it is urgent, being under 4; at 6 it is
        // collected in the normal order.
        if (holder.burnIn <= walk + kBurnMargin) continue;
        const bool urgent = holder.burnIn < walk + kUrgentBurnSeconds;
        int step = urgent ? kUrgentCollect : kCollect;
        // Unwanted food normally comes after nearly everything else. In a no-burn level it is
        // fetched as urgently as wanted food, because one burnt piece loses the level.
        if (holder.want < 0) step = urgent && noBurn ? kUrgentCollect : kClearAway;
        if (reachable(*holder.object)) choice.offer(holder.object, step, holder.burnIn);
    }
}

void LevelBot::offerCooking(const Snapshot& now, Choice& choice) const {
    std::vector<bool> planned(now.wants.size(), false);
    for (const Holder& holder : now.holders) {
        // A want with a holder is already under way, whether on a plate, in a pan or in a batch;
        // cooking for it again would make one dish too many.
        if (holder.want >= 0) planned[static_cast<std::size_t>(holder.want)] = true;
    }
    for (std::size_t w = 0; w < now.wants.size(); ++w) {
        const Want& want = now.wants[w];
        if (planned[w] || want.chain.empty()) continue;
        // Only the first item of the chain can start a dish here. Wants that begin with something
        // that is not cooked find no piece and are passed over.
        const CookedPiece* piece = pieceOf(want.chain.front());
        TappableItems* station = piece ? piece->station.get() : nullptr;
        if (!station || !shownOnScreen(&station->gameObject()) || !stationCanStart(*station) ||
            !roomToCook(now, *piece)) {
            continue;
        }
        if (reachable(station->gameObject()))
            choice.offer(&station->gameObject(), kCook, want.patience);
    }
    offerCookingAhead(now, choice);
}

void LevelBot::offerCookingAhead(const Snapshot& now, Choice& choice) const {
    // One piece at a time, for customers still walking in, and never where a burn loses.
    if (!now.customersComing || GameSetting::levelType == GameSetting::LevelType::NoBurn) return;
    // One unplanned dish is enough stock for the next customer. Cups do not count, as they stand
    // ready by themselves.
    const bool spare = std::any_of(now.holders.begin(), now.holders.end(), [](const Holder& h) {
        return h.want < 0 && h.spot != Spot::Stand;
    });
    if (spare) return;
    // The food most orders start with, among those the level has.
    const CookedPiece* best = nullptr;
    // Starting below zero lets a food that nobody has ordered be chosen when no current order
    // starts with cooked food. On equal counts the piece read first stays.
    long bestCount = -1;
    for (const CookedPiece& piece : cooked_) {
        const TappableItems* station = piece.station.get();
        if (!piece.food || !station || !shownOnScreen(&station->gameObject()) ||
            !orderable(piece.dishName))
            continue;
        const std::string& item = piece.food->gameObject().name();
        const long count = std::count_if(now.wants.begin(), now.wants.end(), [&](const Want& w) {
            return !w.chain.empty() && w.chain.front() == item;
        });
        if (count > bestCount) {
            best = &piece;
            bestCount = count;
        }
    }
    // Only the favourite is tried. When its station is busy or there is no room, nothing else is
    // cooked ahead in its place.
    TappableItems* station = best ? best->station.get() : nullptr;
    if (!station || !stationCanStart(*station) || !roomToCook(now, *best)) return;
    if (reachable(station->gameObject())) choice.offer(&station->gameObject(), kAhead, 0.0f);
}

void LevelBot::offerToppings(const Snapshot& now, Choice& choice) const {
    if (!now.restaurant) return;
    for (const Holder& holder : now.holders) {
        if ((holder.spot != Spot::Hand && holder.spot != Spot::Counter) || holder.want < 0)
            continue;
        const std::string* next = nextItem(now.wants, holder);
        TappableIngredient* station = next ? ingredientStation(*next) : nullptr;
        const engine::GameObject* plates = station ? station->DishContainer.get() : nullptr;
        if (!plates) continue;
        // The item goes on the last plate of the row that takes it: that plate must be one
        // planned to get it next.
        for (std::size_t i = plates->childCount(); i-- > 0;) {
            const auto* plate = engine::requireComponent<TappableDish>(plates->child(i));
            if (!plate || !stageWith(*plate, plate->foodID, *next, *now.restaurant)) continue;
            const auto taker = std::find_if(now.holders.begin(), now.holders.end(),
                                            [plate](const Holder& h) { return h.plate == plate; });
            const std::string* wanted =
                taker == now.holders.end() ? nullptr : nextItem(now.wants, *taker);
            engine::GameObject& target = station->gameObject();
            if (wanted && *wanted == *next && reachable(target)) {
                // Keyed by walking time, so among useful toppings the nearest station is used
                // first, without regard to patience.
                choice.offer(&target, kTopping,
                             walkSeconds(now, spotOf(target, station->invisiblePosition)));
            } else if (!player_.expert() && taker != now.holders.end() && taker->want < 0 &&
                       hiddenHands(*now.chef) > 0 && reachable(*taker->object)) {
                // A plate a wrong tap spoilt would take the item: it is carried off first.
                choice.offer(taker->object, kClearAway, 0.0f);
            }
            // Ends at the first plate that takes the item, whether or not a tap was offered, since
            // plates further forward would not receive it.
            break;
        }
    }
}

void LevelBot::offerPickingUp(const Snapshot& now, Choice& choice) const {
    if (hiddenHands(*now.chef) == 0) return;
    for (const Holder& holder : now.holders) {
        if ((holder.spot != Spot::Counter && holder.spot != Spot::Stand) || holder.want < 0 ||
            !holder.ready)
            continue;
        const Want& want = now.wants[static_cast<std::size_t>(holder.want)];
        // A plate is lifted only when complete, because the items still to come are added where it
        // stands.
        if (completes(holder, want) && reachable(*holder.object))
            choice.offer(holder.object, kPickUp, want.patience);
    }
}

void LevelBot::offerClearingAway(const Snapshot& now, Choice& choice) const {
    const bool handsFull = hiddenHands(*now.chef) == 0;
    for (const Holder& holder : now.holders) {
        if (holder.want >= 0) continue;
        // A surplus dish is kept while a hand is still free and someone is coming, who may order
        // it. It is thrown away once it blocks the hands or nobody else is on the way.
        if (holder.spot == Spot::Hand && (handsFull || !now.customersComing)) {
            if (reachable(*holder.object)) {
                // The last argument marks this as the first of two taps, which makes decide
                // remember the plate for the second.
                choice.offer(holder.object, kThrow, 0.0f, true);
            } else {
                offerSteppingAside(now, choice);
            }
        }
        // A counter plate nobody wants is carried off when its row has no plate left.
        if (holder.spot == Spot::Counter && !handsFull) {
            const engine::GameObject* row = holder.object->parent();
            if (row && hiddenPlates(*row) == 0 && reachable(*holder.object)) {
                choice.offer(holder.object, kClearAway, 0.0f);
            }
        }
    }
}

void LevelBot::offerSteppingAside(const Snapshot& now, Choice& choice) const {
    // Something stands over the hand to tap: the chef walks off to the farthest customer.
    for (engine::GameObject* customer : now.ordering) {
        engine::GameObject* body = engine::require(*customer, PlayerController::kTapArea);
        const auto* order = engine::requireComponent<PlayerController>(*customer);
        if (!body || !order || !reachable(*body)) continue;
        // The key is negated because the lowest one wins: walks of 2 and 5 seconds give -2 and -5,
        // and the farther customer is chosen.
        choice.offer(body, kStepAside,
                     -walkSeconds(now, spotOf(*customer, order->invisiblePosition)));
    }
}

bool LevelBot::roomToCook(const Snapshot& now, const CookedPiece& piece) const {
    if (now.hands) {
        // Everything cooking ends up in a hand: only so many dishes under way at once.
        const auto underWay =
            std::count_if(now.holders.begin(), now.holders.end(), [](const Holder& h) {
                return h.spot == Spot::Hand || h.spot == Spot::Pan || h.spot == Spot::Batch;
            });
        const int limit = GameSetting::levelType == GameSetting::LevelType::NoBurn
                              ? kDishesUnderWayNoBurn
                              : kDishesUnderWay;
        return underWay < limit;
    }
    // The food needs a plate of its own when it is cooked.
    const engine::GameObject* plates = piece.food ? piece.food->DishContainer.get() : nullptr;
    if (!plates) return false;
    const std::string& item = piece.food->gameObject().name();
    const auto cooking =
        std::count_if(now.holders.begin(), now.holders.end(), [&](const Holder& h) {
            // Only pieces of this food compete for its plates. The front item can be read without
            // a test, because readHolders gives every pan and batch a chain of one item.
            return (h.spot == Spot::Pan || h.spot == Spot::Batch) && h.chain.front() == item;
        });
    // With two free plates and one piece cooking there is room for one more; with two cooking
    // there is none, as each already has its plate spoken for.
    return cooking < hiddenPlates(*plates);
}

bool LevelBot::orderable(std::string_view dishName) const {
    const Restaurant* restaurant = restaurantInPlay(restaurant_);
    if (!restaurant) return false;
    const bool onMenu =
        std::any_of(restaurant->dish.begin(), restaurant->dish.end(), [&](const Dish& dish) {
            return dish.DishName == dishName && dish.foodType != Dish::FoodType::CookieType;
        });
    // Being on the menu does not suffice: a rule that removes the dish from all levels rules it
    // out, while exclusions without that flag are not considered here.
    return onMenu && std::none_of(GameSetting::excludedFood.begin(),
                                  GameSetting::excludedFood.end(), [&](const ExcludedFood& rule) {
                                      return rule.removeAllLevels && rule.DishName == dishName;
                                  });
}

bool LevelBot::stationCanStart(const TappableItems& station) const {
    // Having a clock is what tells a batch station from a grill; the two need different tests for
    // being free.
    if (const engine::GameObject* clock = station.Clock.get()) {
        // A batch station starts when its clock is off and a portion slot is free.
        if (clock->activeSelf()) return false;
        return std::any_of(station.ItemsToShow.begin(), station.ItemsToShow.end(),
                           [&](const auto& slot) {
                               const engine::GameObject* s = slot.get();
                               return s && station.isFree(*s);
                           });
    }
    // A grill needs a pan in use this level with nothing on it.
    return std::any_of(
        station.ItemsToShow.begin(), station.ItemsToShow.end(), [](const auto& slot) {
            const engine::GameObject* s = slot.get();
            const auto* marker = s ? engine::requireComponent<UnlockItem>(*s) : nullptr;
            // The pan must be active and unlocked, and its first child, the food, must be hidden,
            // which means that nothing lies on it.
            return marker && s->activeSelf() && marker->Unlocked && marker->WithChildrenToUnlock &&
                   s->childCount() > 0 && !s->child(0).activeSelf();
        });
}

bool LevelBot::roomForFood(const Snapshot& now, const TappableCookedItem& food) const {
    const engine::GameObject* plates = food.DishContainer.get();
    if (!plates || !now.restaurant) return false;
    const std::string& item = food.gameObject().name();
    for (std::size_t i = plates->childCount(); i-- > 0;) {
        const engine::GameObject& child = plates->child(i);
        const auto* plate = engine::requireComponent<TappableDish>(child);
        // Only hidden plates can receive cooked food, as those on show are in use already.
        if (!plate || child.activeSelf()) continue;
        // An empty plate or hand is claimed for the food's own dish first.
        const bool claims = !food.dishMatchingName.empty() && plate->lastLevelComboName.size() <= 1;
        if (stageWith(*plate, claims ? food.dishMatchingName : plate->foodID, item,
                      *now.restaurant))
            return true;
    }
    return false;
}

bool LevelBot::heldDishOrderedBy(const Snapshot& now, const engine::GameObject& customer) const {
    const auto* order = engine::requireComponent<PlayerController>(customer);
    if (!order) return false;
    const std::size_t dishes = std::min(order->randomDish.size(), order->randomFoodStage.size());
    // Looks at every dish held, not just the one about to be served, because a tap on the customer
    // does not say which hand is meant.
    for (const Holder& holder : now.holders) {
        if (holder.spot != Spot::Hand) continue;
        for (std::size_t d = 0; d < dishes; ++d) {
            if (showsStage(*holder.plate, order->randomDish[d], order->randomFoodStage[d]))
                return true;
        }
    }
    return false;
}

bool LevelBot::available(std::string_view item) const {
    if (ingredientStation(item)) return true;
    // For a cooked item the station being on show is enough; it may be busy at the moment. A known
    // piece settles the answer, so the cups are not searched after it.
    if (const CookedPiece* piece = pieceOf(item)) {
        const TappableItems* station = piece->station.get();
        return station && shownOnScreen(&station->gameObject());
    }
    return std::any_of(singleDishes_.begin(), singleDishes_.end(), [item](const auto& handle) {
        const TappableDish* cup = handle.get();
        return cup && cup->foodID == item && shownOnScreen(&cup->gameObject());
    });
}

TappableIngredient* LevelBot::ingredientStation(std::string_view item) const {
    for (const auto& handle : ingredients_) {
        TappableIngredient* station = handle.get();
        const engine::GameObject* named = station ? station->DraggableItem.get() : nullptr;
        // Stations that are not on screen are passed over, so an item whose station is absent from
        // this level counts as unavailable.
        if (named && named->name() == item && shownOnScreen(&station->gameObject())) return station;
    }
    return nullptr;
}

const LevelBot::CookedPiece* LevelBot::pieceOf(std::string_view item) const {
    for (const CookedPiece& piece : cooked_) {
        const TappableCookedItem* food = piece.food.get();
        // Several pans can hold the same food; the first one that has a station stands for all of
        // them. The pointer leads into cooked_, which readKitchen fills once and which then stays
        // as it is.
        if (food && food->gameObject().name() == item && piece.station) return &piece;
    }
    return nullptr;
}

bool LevelBot::reachable(engine::GameObject& target) const {
    return tapReaches(world_, target);
}

float LevelBot::walkSeconds(const Snapshot& now, const engine::GameObject& spot) const {
    // Straight-line distance over walking speed, so 6 units at a speed of 3 take 2 seconds. It is
    // an estimate for ranking taps and judging burn times, and leaves out anything the chef does
    // on arrival.
    return engine::distance(spot.transform().position(), now.chef->transform().position()) /
           mainCharacter::kWalkSpeed;
}

}  // namespace game
