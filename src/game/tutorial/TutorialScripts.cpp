/*
 * Holds the tutorial texts and targets as constant tables and hands them out as scripts of
 * consecutive steps. Small helpers build the common kinds of step, the arrays list them in playing
 * order, and kLevels maps a restaurant and level to its array. The functions at the end return a
 * first step number with a view of one array, copying no steps. Those numbers have to agree with
 * the controller's kFirstSteps table and its map and interior constants, which decide where a
 * tutorial starts.
 */
#include "game/tutorial/TutorialScripts.h"

#include <array>

#include "game/tutorial/TutorialController.h"

namespace game {
namespace {

using Advance = TutorialStep::Advance;
using Pick = StepTarget::Pick;

// Kitchen objects by name; "BurgerPlate#" is the first of a row shown.
StepTarget kitchen(const char* name) {
    // A trailing # stands for one or more digits, so BurgerPlate# matches BurgerPlate2 but not
    // BurgerPlate. A name without a suffix must match in full. The first active match in tree
    // order is taken.
    return {"Kitchen", name, Pick::FirstShown};
}
// Where the next plate of a row appears.
StepTarget emptySpot(const char* name) {
    // Takes the last inactive match in tree order. When the whole row is shown there is none, and
    // TutorialStep hides the marker.
    return {"Kitchen", name, Pick::LastHidden};
}
// Keep this above the scripts: they copy it during their own initialisation, which runs from top
// to bottom in this file. The name stays empty because the Customer pick looks for a guest with an
// open order instead.
const StepTarget kCustomer{"Customers", "", Pick::Customer};

StepScript tap(StepTarget target, const char* text) {
    // Designated initialisers must follow the member order of StepScript, here and in the helpers
    // below. The catcher of a Tap step is on only while its target is found and no longer cooking.
    return {.advance = Advance::Tap, .target = std::move(target), .text = text};
}
StepScript collect(const char* food, const char* text, StepTarget spot = {}) {
    // The step arms the food itself, which moves the tutorial on once collected. With the default
    // spot the marker has no name, and buildStep() makes no marker object.
    return {.advance = Advance::Collect, .target = kitchen(food), .text = text, .marker = spot};
}
StepScript serve(const char* text, bool nextCustomer = false) {
    // In the tables below, each serve that passes true is followed by a step wrapped in
    // forNextGuest(). Keep the pair together: the first lets a guest come, the second waits for
    // that guest.
    return {.advance = Advance::Tap,
            .target = kCustomer,
            .text = text,
            .releaseCustomer = nextCustomer};
}
// The first step for the guest the previous step sent for: it waits for their order.
StepScript forNextGuest(StepScript step) {
    // TutorialStep notes the customer count when the step appears and keeps the catcher off until
    // the count has grown and a guest shows an order: shown at 1, it opens at 2. Only the catcher
    // is held back, so this suits Tap steps and would not delay a Collect step.
    step.needsCustomer = true;
    return step;
}
// A step that only explains, and moves on by itself.
StepScript look(StepTarget target, const char* text) {
    // There is neither catcher nor blocker, so taps still reach the game while the text is up.
    return {.advance = Advance::Wait, .target = std::move(target), .text = text};
}
StepScript booster(const char* panel, const char* text) {
    // The path starts at the canvas, so the target is found only while the popup is there. btn-*
    // takes the first shown object in the panel whose name begins with btn-, and blocks keeps the
    // popup's other buttons from taking the tap.
    return {.advance = Advance::Tap,
            .target = {std::string("MissionPopup/") + panel, "btn-*", Pick::FirstShown},
            .text = text,
            .blocks = true};
}

// Restaurant 1, the diner.
const std::array<StepScript, 6> kDiner1{{
    tap(kitchen("BurgerStation"), "Hi chef! Tap the patties to grill one."),
    collect("Meat", "Sizzling! Tap the patty when it's cooked.", emptySpot("BurgerPlate#")),
    tap(kitchen("BurgerPlate#"), "A burger! Tap it to pick it up."),
    serve("Now tap the customer to serve it!", true),
    forNextGuest(tap(kitchen("ColaCup#"), "Thirsty guest! Tap a full cola.")),
    serve("Hand it over. Great job!"),
}};
// Steps 7 to 15. Numbers may overlap between levels, as level 3 starts at 15 too, because a
// controller is built from a single level's script. The cookie is fetched between starting and
// collecting the fries, and the last step serves both.
const std::array<StepScript, 9> kDiner2{{
    tap(kitchen("HotDogSausageTap"), "Hot dogs! Tap the sausages."),
    collect("Sausage", "Tap the sausage when it's grilled.", emptySpot("HotDogPlate#")),
    tap(kitchen("HotDogPlate#"), "Tap the hot dog to pick it up."),
    serve("Serve it to the customer!", true),
    forNextGuest(tap(kitchen("FriedTap"), "Fries next! Tap the fryer.")),
    tap(kitchen("Cookie"), "A cookie too? Tap one to take it."),
    collect("Fries", "Tap the fries when they're golden.", emptySpot("FriesCarton#")),
    tap(kitchen("FriesCarton#"), "Pick up the fries."),
    serve("Serve both. Yum!"),
}};
// Steps 15 to 20. The guest is looked up again each frame, so the hand of the opening step appears
// as soon as someone has ordered.
const std::array<StepScript, 6> kDiner3{{
    look(kCustomer, "This guest wants a topping on the hot dog."),
    tap(kitchen("HotDogSausageTap"), "Tap the sausages."),
    collect("Sausage", "Tap the sausage when it's grilled.", emptySpot("HotDogPlate#")),
    tap(kitchen("Ketchup"), "Add ketchup on top!"),
    tap(kitchen("HotDogPlate#"), "Pick up the hot dog."),
    serve("Serve it!"),
}};
// The tomato goes on while the burger is still on its plate, so that step stays ahead of the
// pick-up.
const std::array<StepScript, 6> kDiner4{{
    look(kCustomer, "Tomato on this burger, please!"),
    tap(kitchen("BurgerStation"), "Tap the patties."),
    collect("Meat", "Tap the patty when it's cooked.", emptySpot("BurgerPlate#")),
    tap(kitchen("Tomato"), "Now add the tomato."),
    tap(kitchen("BurgerPlate#"), "Pick up the burger."),
    serve("Serve it!"),
}};
// A lone step is first and last at once: it is number 17 and gets hideTutorial set, so a single
// tap on the booster ends the tutorial.
const std::array<StepScript, 1> kDiner5{{
    booster("noBurnBoost", "New booster! Nothing burns while it's on. Tap it."),
}};
const std::array<StepScript, 1> kDiner6{{
    booster("profitBoost", "Profit x2 doubles every order. Tap it!"),
}};
const std::array<StepScript, 1> kDiner7{{
    booster("fastCooking", "Fast cook makes everything cook quicker. Tap it!"),
}};
// A lone Wait step ends the tutorial without a tap, since buildStep() sets both AutoHide and
// hideTutorial on it.
const std::array<StepScript, 1> kDiner8{{
    look(kCustomer, "Serve quickly and guests leave a tip!"),
}};
const std::array<StepScript, 1> kDiner9{{
    look(kCustomer, "Watch the bar on each order: that's their patience."),
}};
// Lies outside the kitchen, so the target is spelled out, with its path starting at the canvas.
const std::array<StepScript, 1> kDiner10{{
    look({"GameTopBar", "CoinBar", Pick::FirstShown}, "Fill the coin bar to earn all three stars!"),
}};

// Restaurant 2, the bistro: food goes straight into the chef's hands.
const std::array<StepScript, 6> kBistro1{{
    tap(kitchen("PastaStation"), "Welcome to the bistro! Tap the pasta."),
    collect("Pasta", "Tap the pasta when it's ready."),
    tap(kitchen("Cheese"), "Sprinkle some cheese on it!"),
    serve("Serve the cheesy pasta!", true),
    forNextGuest(tap(kitchen("CoffeeCup#"), "Coffee time! Tap a full cup.")),
    serve("Hand it over. Lovely!"),
}};
// Steps 6 to 13. There are no plates here, so collect() is called without a spot and no marker is
// made.
const std::array<StepScript, 8> kBistro2{{
    tap(kitchen("SalmonMeatTap"), "Salmon today! Tap it to cook."),
    collect("Salmon", "Tap the salmon when it's done."),
    tap(kitchen("Lemon"), "A squeeze of lemon!"),
    serve("Serve the salmon!", true),
    forNextGuest(tap(kitchen("SoupTap"), "Soup next! Tap the pot.")),
    tap(kitchen("CookieCake"), "A cake too? Tap one."),
    collect("Soup", "Tap the soup when it's hot."),
    serve("Serve both!"),
}};
// Steps 14 to 18. Each topping is a step of its own, and the array order is the order in which the
// hand asks for them.
const std::array<StepScript, 5> kBistro3{{
    tap(kitchen("PastaStation"), "Tap the pasta."),
    collect("Pasta", "Tap the pasta when it's ready."),
    tap(kitchen("Cheese"), "Cheese first..."),
    tap(kitchen("Mayo"), "...then mayo!"),
    serve("Serve it!"),
}};
// Steps 15 to 19, the same pattern as level 3 with other toppings.
const std::array<StepScript, 5> kBistro4{{
    tap(kitchen("PastaStation"), "Tap the pasta."),
    collect("Pasta", "Tap the pasta when it's ready."),
    tap(kitchen("Herbs"), "Herbs first..."),
    tap(kitchen("Cheese"), "...then cheese!"),
    serve("Serve it!"),
}};

// Restaurant 3, the noodle bar.
const std::array<StepScript, 6> kNoodle1{{
    tap(kitchen("SpringRollsStation"), "Welcome! Tap the spring rolls."),
    collect("SpringRolls", "Tap them when they're crispy."),
    tap(kitchen("Rice"), "Add some rice!"),
    serve("Serve them!", true),
    forNextGuest(tap(kitchen("TeaCup#"), "Tea time! Tap a full cup.")),
    serve("Hand it over. Well done!"),
}};
// Steps 6 to 13. The cake step falls between starting the soup and collecting it, which makes use
// of the cooking time.
const std::array<StepScript, 8> kNoodle2{{
    tap(kitchen("ChickenWingsTap"), "Chicken wings! Tap to cook some."),
    collect("ChickenWings", "Tap the wings when they're done."),
    tap(kitchen("TomatoSauce"), "Add tomato sauce!"),
    serve("Serve the wings!", true),
    forNextGuest(tap(kitchen("ChineseSoupTap"), "Soup next! Tap the pot.")),
    tap(kitchen("ChineseCookieCake"), "A cake too? Tap one."),
    collect("ChineseSoup", "Tap the soup when it's hot."),
    serve("Serve both!"),
}};
// The cooker and the food have different names, and matching is exact: Shrimps finds the food and
// not ShrimpsTap. Swapping the two would point the hand at the wrong object.
const std::array<StepScript, 4> kNoodle3{{
    tap(kitchen("ShrimpsTap"), "Shrimps! Tap to cook some."),
    collect("Shrimps", "Tap them when they're pink."),
    tap(kitchen("ChineseMayo"), "Add mayo!"),
    serve("Serve them!"),
}};
const std::array<StepScript, 5> kNoodle4{{
    tap(kitchen("SpringRollsStation"), "Tap the spring rolls."),
    collect("SpringRolls", "Tap them when they're crispy."),
    tap(kitchen("Rice"), "Rice first..."),
    tap(kitchen("SoySauce"), "...then soy sauce!"),
    serve("Serve them!"),
}};
// Steps 20 to 25.
const std::array<StepScript, 6> kNoodle5{{
    tap(kitchen("SpringRollsStation"), "A big order! Tap the spring rolls."),
    collect("SpringRolls", "Tap them when they're crispy."),
    tap(kitchen("Rice"), "Rice..."),
    tap(kitchen("TomatoSauce"), "...tomato sauce..."),
    tap(kitchen("Broccoli"), "...and broccoli!"),
    serve("Serve them!"),
}};

// Restaurant 4, the waffle house.
const std::array<StepScript, 7> kWaffle1{{
    tap(kitchen("SquareWafflesStation"), "Waffle time! Tap the batter."),
    collect("SquareWaffle", "Tap the waffle when it's golden."),
    tap(kitchen("Strawberry"), "Top it with strawberries!"),
    serve("Serve it!", true),
    forNextGuest(tap(kitchen("ShakeBlender"), "A shake! Tap the blender.")),
    collect("Shake", "Tap the shake when it's blended."),
    serve("Hand it over. Sweet!"),
}};
// Starts at 6, the number of level 1's last step, and runs to 10. Both items go out in one serve,
// so nothing here releases or waits for another guest.
const std::array<StepScript, 5> kWaffle2{{
    tap(kitchen("RoundWafflesTap"), "Round waffles! Tap the batter."),
    tap(kitchen("AustralianCookieCake"), "A cake too? Tap one."),
    collect("RoundWaffle", "Tap the waffle when it's golden."),
    tap(kitchen("Honey"), "Drizzle some honey!"),
    serve("Serve both!"),
}};
const std::array<StepScript, 5> kWaffle3{{
    tap(kitchen("SquareWafflesStation"), "Tap the batter."),
    collect("SquareWaffle", "Tap the waffle when it's golden."),
    tap(kitchen("Strawberry"), "Strawberries first..."),
    tap(kitchen("Honey"), "...then honey!"),
    serve("Serve it!"),
}};
// Same toppings as level 3 on the other waffle. Station and food names belong together, so change
// both when the dish changes.
const std::array<StepScript, 5> kWaffle4{{
    tap(kitchen("RoundWafflesTap"), "Tap the batter."),
    collect("RoundWaffle", "Tap the waffle when it's golden."),
    tap(kitchen("Strawberry"), "Strawberries first..."),
    tap(kitchen("Honey"), "...then honey!"),
    serve("Serve it!"),
}};
// Keep the array size in step with the list. Too small a size does not compile, but too large a
// one quietly adds default Tap steps with no text.
const std::array<StepScript, 6> kWaffle5{{
    tap(kitchen("SquareWafflesStation"), "Tap the batter."),
    collect("SquareWaffle", "Tap the waffle when it's golden."),
    tap(kitchen("Honey"), "Honey..."),
    tap(kitchen("TubeCream"), "...a swirl of cream..."),
    tap(kitchen("Blueberry"), "...and blueberries!"),
    serve("Serve it!"),
}};
// Steps 15 to 21, with four toppings in a row before the serve.
const std::array<StepScript, 7> kWaffle6{{
    tap(kitchen("SquareWafflesStation"), "The biggest waffle yet! Tap the batter."),
    collect("SquareWaffle", "Tap the waffle when it's golden."),
    tap(kitchen("Strawberry"), "Strawberries..."),
    tap(kitchen("Honey"), "...honey..."),
    tap(kitchen("WhippedCream"), "...whipped cream..."),
    tap(kitchen("TubeCream"), "...and a swirl of cream!"),
    serve("Serve it!"),
}};

// The kitchen upgrade screen's panel.
constexpr const char* kKitchenScreen = "KitchenUpgrades/BG";

// The world map: the first visit (steps 0 to 2) and the second (3 to 6, resumed at 5).
const std::array<StepScript, 7> kMap{{
    look({"", "", Pick::CurrentLevel}, "This is your map. Every stop is a level!"),
    look({"TopMenuMap", "Coins*", Pick::FirstShown}, "Your coins and gems show up here."),
    {.advance = Advance::Tap,
     .target = {"", "", Pick::CurrentLevel},
     .text = "Tap the next level to keep cooking!",
     .ends = true,
     .blocks = true},
    look({kKitchenScreen, "UpgradeWell", Pick::FirstShown},
         "Upgrades give you more pans and machines."),
    {.advance = Advance::Wait,
     .target = {std::string(kKitchenScreen) + "/UpgradeArea", "Button", Pick::FirstShown},
     .text = "Tap Upgrade when your coins cover the price.",
     .resumeMark = true},
    {.advance = Advance::Tap,
     .target = {"", "Close", Pick::FirstShown},
     .text = "Close this screen when you're done.",
     .blocks = true},
    {.advance = Advance::Tap,
     .target = {"", "PlayBtn", Pick::FirstShown},
     .text = "Tap Play to start cooking!",
     .blocks = true},
}};

// The interior scene, resumed at step 2.
const std::array<StepScript, 3> kInterior{{
    look({"RestaurantBG", "Plants/LevelBullets", Pick::FirstShown}, "Plants keep guests patient!"),
    {.advance = Advance::Wait,
     .target = {"RestaurantBG", "Plants/UpgradeButton", Pick::FirstShown},
     .text = "Each item gets better with an upgrade.",
     .resumeMark = true},
    {.advance = Advance::Tap,
     .target = {"", "BackButton", Pick::FirstShown},
     .text = "Tap here to go back to the map.",
     .blocks = true},
}};

// Ties a level to its steps. The span lets arrays of different lengths share one table; it owns
// nothing and relies on the arrays above lasting as long as the program.
struct LevelScripts {
    int restaurant;
    int level;
    std::span<const StepScript> steps;
};

// Ten, four, five and six levels make 25 rows. Each row needs an entry in kFirstSteps as well:
// without one the first step would be -1, and buildStep() uses that number as a list index.
const std::array<LevelScripts, 25> kLevels{{
    {1, 1, kDiner1},  {1, 2, kDiner2},  {1, 3, kDiner3},  {1, 4, kDiner4},  {1, 5, kDiner5},
    {1, 6, kDiner6},  {1, 7, kDiner7},  {1, 8, kDiner8},  {1, 9, kDiner9},  {1, 10, kDiner10},
    {2, 1, kBistro1}, {2, 2, kBistro2}, {2, 3, kBistro3}, {2, 4, kBistro4}, {3, 1, kNoodle1},
    {3, 2, kNoodle2}, {3, 3, kNoodle3}, {3, 4, kNoodle4}, {3, 5, kNoodle5}, {4, 1, kWaffle1},
    {4, 2, kWaffle2}, {4, 3, kWaffle3}, {4, 4, kWaffle4}, {4, 5, kWaffle5}, {4, 6, kWaffle6},
}};

}  // namespace

TutorialScript levelTutorialScript(int restaurant, int level) {
    for (const LevelScripts& entry : kLevels) {
        if (entry.restaurant == restaurant && entry.level == level) {
            // The number comes from the controller's table, so diner level 2 returns 7 together
            // with its nine steps.
            return {firstTutorialStep(restaurant, level), entry.steps};
        }
    }
    // Gives first step 0 and an empty span. Recognise a level without a tutorial by the empty
    // steps, because 0 is also a valid first step.
    return {};
}

TutorialScript mapTutorialScript() {
    // Starting at 0 makes array positions equal to step numbers. The controller's constants 3, 5
    // and 6 point into this array, so a step inserted ahead of them means moving them too. Step 2
    // ends the first visit, and step 4 carries the resume mark for 5.
    return {0, kMap};
}

TutorialScript interiorTutorialScript() {
    // Step 1 carries the resume mark that kInteriorResumeStep, 2, relies on; if that step moves,
    // the constant has to follow.
    return {0, kInterior};
}

}  // namespace game
