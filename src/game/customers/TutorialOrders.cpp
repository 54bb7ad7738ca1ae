/*
 * Holds the scripted orders of the tutorial as plain tables in code. tutorialOrder picks the
 * restaurant's function, which picks the level and, where a level teaches several dishes, the
 * order for the current tutorial step. An empty result means that nothing is scripted for that
 * moment. No state is kept, so equal arguments give equal orders, and the dish names are views of
 * string literals that outlive the calls.
 */
#include "game/customers/TutorialOrders.h"

namespace game {
namespace {

using Order = std::optional<TutorialOrder>;

// An order until the tutorial passes `lastStep`.
Order until(int step, int lastStep, TutorialOrder order) {
    // The limit is inclusive: with lastStep 6, step 6 still gives the order and step 7 gives none.
    // The explicit Order is needed because a TutorialOrder and nullopt have no common type in a
    // conditional.
    return step <= lastStep ? Order(order) : std::nullopt;
}

// The braces fill dish, step, stage and small in that order, and small stays false when left out.
Order restaurant1(int level, int s) {
    switch (level) {
        case 1:
            // Steps up to 2 order the burger, steps 3 to 6 the cola, and from step 7 on nothing is
            // ordered.
            return s <= 2 ? Order({"burgerDish", 1, 0}) : until(s, 6, {"ColaDish", 1, 0});
        case 2:
            return s <= 9 ? Order({"hotdogDish", 1, 0}) : until(s, 14, {"FryDish", 1, 0, true});
        case 3:
            return until(s, 15, {"hotdogDish", 2, 0});
        case 4:
            return until(s, 16, {"burgerDish", 2, 0});
        // These levels have no scripted order at any step. Level 8 is not listed, so it takes the
        // default burger.
        case 5:
        case 6:
        case 7:
            return std::nullopt;
        case 9:
            return TutorialOrder{"hotdogDish", 1, 0};
        default:
            return TutorialOrder{"burgerDish", 1, 0};
    }
}

Order restaurant2(int level, int s) {
    switch (level) {
        case 1:
            return s <= 1 ? Order({"pastaDish", 2, 0}) : until(s, 4, {"CoffeeDish", 1, 0});
        case 2:
            return s <= 7 ? Order({"fishDish", 2, 0}) : until(s, 13, {"SoupDish", 1, 0, true});
        case 3:
            // From this level on the tutorial step is ignored: the order stays the same however
            // far the tutorial has moved.
            return TutorialOrder{"pastaDish", 3, 2};
        case 4:
            return TutorialOrder{"pastaDish", 3, 1};
        default:
            return TutorialOrder{"CoffeeDish", 1, 0};
    }
}

Order restaurant3(int level, int s) {
    switch (level) {
        case 1:
            return s <= 3 ? Order({"SpringRollsDish", 2, 0})
                          : until(s, 6, {"ChineseTeaDish", 1, 0});
        case 2:
            return s <= 9 ? Order({"ChickenWingsDish", 2, 0})
                          : until(s, 13, {"SoupDish", 1, 0, true});
        case 3:
            return TutorialOrder{"ShrimpsDish", 2, 0};
        case 4:
            return TutorialOrder{"SpringRollsDish", 3, 3};
        case 5:
            return TutorialOrder{"SpringRollsDish", 4, 0};
        default:
            return TutorialOrder{"ChineseTeaDish", 1, 0};
    }
}

Order restaurant4(int level, int s) {
    switch (level) {
        case 1:
            return s <= 3 ? Order({"SquaredWafflesDish", 2, 0}) : until(s, 6, {"ShakeDish", 1, 0});
        case 2:
            // One dish covers the whole level here, together with the small order; from step 10 on
            // there is none.
            return until(s, 9, {"RoundWafflesDish", 2, 0, true});
        case 3:
            return TutorialOrder{"SquaredWafflesDish", 3, 0};
        case 4:
            return TutorialOrder{"RoundWafflesDish", 3, 0};
        case 5:
            return TutorialOrder{"SquaredWafflesDish", 4, 6};
        case 6:
            return TutorialOrder{"SquaredWafflesDish", 5, 0};
        default:
            return TutorialOrder{"ShakeDish", 1, 0};
    }
}

}  // namespace

// A restaurant outside 1 to 4 has no tutorial orders, whatever the level.
std::optional<TutorialOrder> tutorialOrder(int restaurant, int level, int tutorialStep) {
    switch (restaurant) {
        case 1:
            return restaurant1(level, tutorialStep);
        case 2:
            return restaurant2(level, tutorialStep);
        case 3:
            return restaurant3(level, tutorialStep);
        case 4:
            return restaurant4(level, tutorialStep);
        default:
            return std::nullopt;
    }
}

}  // namespace game
