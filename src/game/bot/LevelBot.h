#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/bot/PlayerModel.h"

namespace engine {
class World;
}

namespace game {

class TappableCookedItem;
class TappableDish;
class TappableIngredient;
class TappableItems;
class PlayerController;
class mainCharacter;

// The items a stage is made of, in the order they go on the plate: its comboName split into
// the kitchen item names of `restaurant`. The name carries the last item first:
// "SaladTomatoMeat" is Meat, then Tomato, then Salad. Empty when the name does not split.
std::vector<std::string> itemChain(std::string_view comboName, int restaurant);

// Where an item of a recipe comes from in a kitchen.
struct ItemSource {
    enum class Kind {
        Ingredient,  // a station that adds it at once to a plate
        Cooked,      // food that cooks on its own clock, put on by a station
        Ready,       // a cup or stand that shows its one dish by itself
    };
    Kind kind = Kind::Ingredient;
    // Ingredient: the station tapped to add it. Cooked: the station that puts the food on
    // its pans or starts its batch. Ready: none.
    engine::Handle<engine::GameObject> station;
    // Cooked: every piece of that food (on its pan or portion slot). Ready: the cups or stands.
    std::vector<engine::Handle<engine::GameObject>> pieces;
};

// The source of `item` among the objects under `kitchen`, whether the level shows it or not;
// nullopt when the kitchen has none.
std::optional<ItemSource> findItemSource(engine::GameObject& kitchen, std::string_view item);

// A player for the level in play that uses only the taps a player has: the mission popup's
// play button, stations, cooked food, plates, cups, customers, coin piles, the decline of
// the extra-time offer and, when asked to play on, the result popup's way on. It reads the scene
// and never changes it; the caller taps what it names and steps the world. Each dish is planned as
// a chain of items; it cooks ahead for the orders waiting, keeps up to two dishes going in the
// chef's hands, throws burnt food and dishes nobody wants away, and picks up the coins. Its
// PlayerModel says when it may tap after what came into sight, how it reads the bars and
// dials, and where its finger lands; it plans greedily from what the screen shows.
class LevelBot {
public:
    enum class Strategy {
        Serve,        // make and serve what the customers ordered
        WrongPlates,  // make and serve only dishes the customer served did not order
    };
    struct Options {
        Strategy strategy = Strategy::Serve;
        double reactionSeconds = 0.3;  // between two taps, like a quick player
        // Once the level is decided: on to the next level after a win, the same again after
        // a loss, as a player goes on.
        bool playOn = false;
        // Who plays, and the seed of the player's own random numbers (not the world's).
        PlayerKind player = PlayerKind::Expert;
        std::uint64_t seed = 1;
    };

    LevelBot(engine::World& world, Options options);

    // The object to tap now, or nullptr to let this frame pass. Asked once a frame; an
    // answer counts as tapped.
    engine::GameObject* nextTap();
    // Where the last tap named lands, in canvas pixels: the object's centre for the expert.
    engine::Vec2 tapPoint() const { return tapPoint_; }

    int taps() const { return taps_; }
    const PlayerModel& player() const { return player_; }

private:
    struct CookedPiece {
        engine::Handle<TappableCookedItem> food;
        engine::Handle<TappableItems> station;
        std::string dishName;  // the dish it becomes on a plate or in a hand
    };
    struct Snapshot;
    struct Choice;

    // Something it sees that shows in a frame, and what it shows then.
    struct Sight {
        engine::Handle<engine::GameObject> object;
        int state = 0;
    };

    void readKitchen();
    // Tells the player what has come into sight since it last looked.
    void watch(double now);
    std::vector<Sight> sightsNow() const;
    engine::GameObject* decide(double now);
    // The result popup's button that goes on, once it is there.
    engine::GameObject* goOnTap() const;
    // Taps that leave the chef where it is: burnt food, coins, the second tap of a throw.
    // The second tap on the plate a throw-away started on, while it is still in time.
    engine::GameObject* secondThrowTap(double now);
    engine::GameObject* handsFreeTap(double now);
    Snapshot look(mainCharacter& chef) const;
    void readOrders(Snapshot& now) const;
    void addOrder(Snapshot& now, engine::GameObject& customer, const PlayerController& order) const;
    void addWrongPlate(Snapshot& now, engine::GameObject& customer,
                       const PlayerController& order) const;
    void readHolders(Snapshot& now) const;
    Choice chefTap(const Snapshot& now) const;
    void offerServing(const Snapshot& now, Choice& choice) const;
    void offerCollecting(const Snapshot& now, Choice& choice) const;
    void offerCooking(const Snapshot& now, Choice& choice) const;
    void offerCookingAhead(const Snapshot& now, Choice& choice) const;
    void offerToppings(const Snapshot& now, Choice& choice) const;
    void offerPickingUp(const Snapshot& now, Choice& choice) const;
    void offerClearingAway(const Snapshot& now, Choice& choice) const;
    void offerSteppingAside(const Snapshot& now, Choice& choice) const;
    bool stationCanStart(const TappableItems& station) const;
    bool roomToCook(const Snapshot& now, const CookedPiece& piece) const;
    bool orderable(std::string_view dishName) const;
    bool roomForFood(const Snapshot& now, const TappableCookedItem& food) const;
    bool heldDishOrderedBy(const Snapshot& now, const engine::GameObject& customer) const;
    bool available(std::string_view item) const;
    bool reachable(engine::GameObject& target) const;
    float walkSeconds(const Snapshot& now, const engine::GameObject& spot) const;
    TappableIngredient* ingredientStation(std::string_view item) const;
    const CookedPiece* pieceOf(std::string_view item) const;

    engine::World& world_;
    Options options_;
    int restaurant_ = 0;
    bool kitchenRead_ = false;
    std::vector<CookedPiece> cooked_;
    std::vector<engine::Handle<TappableItems>> stations_;
    std::vector<engine::Handle<TappableIngredient>> ingredients_;
    std::vector<engine::Handle<TappableDish>> counterPlates_;  // dishes assembled on them
    std::vector<engine::Handle<TappableDish>> singleDishes_;   // cups and stands
    std::optional<double> lastTap_;
    double nextLook_ = 0.0;
    // The first tap of a throw-away: the second must follow on the same plate.
    engine::Handle<engine::GameObject> throwing_;
    double throwStarted_ = 0.0;
    int taps_ = 0;
    PlayerModel player_;
    engine::Vec2 tapPoint_;
    bool playTap_ = false;  // the tap decided is one in play, not on a popup or a lesson
    bool chefWalked_ = false;
    std::vector<Sight> sights_;
};

}  // namespace game
