/*
 * Checks the authored tables and collects a readable line for each fault found, going on where it
 * can instead of stopping at the first. Each public check walks one table with its own Report and
 * hands back the lines; the validate functions parse JSON text first and return the loader's
 * errors if that fails. Levels depend on recipes: makingOf works out from which level a kitchen
 * can make each stage, and checkOrders holds every possible order against that.
 * loadCheckedDataDirectory therefore loads the recipes first, and it also keeps the records it
 * read.
 */
#include "game/core/DataValidator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "game/core/GameConstant.h"
#include "game/core/LevelDataLoader.h"
#include "game/kitchen/KitchenItems.h"
#include "game/kitchen/RecipeDataLoader.h"
#include "game/meta/InteriorDataLoader.h"
#include "game/meta/KitchenUpgrades.h"
#include "game/meta/KitchenUpgradesDataLoader.h"

namespace game {
namespace {

using GC = GameConstant;

// Lines of one file's report: "<file>: <entry>: <message>".
class Report {
public:
    explicit Report(std::string_view fileName) : fileName_(fileName) {}

    void add(std::string_view entry, std::string_view message) {
        lines_.push_back((entry.empty() ? std::string(fileName_) : entryContext(fileName_, entry)) +
                         ": " + std::string(message));
    }
    // Moves the lines out, so this is the last call on a report.
    std::vector<std::string> take() { return std::move(lines_); }

private:
    // A view, not a copy: the name passed in must outlive the report.
    std::string_view fileName_;
    std::vector<std::string> lines_;
};

// Streams the value so that whole and fractional fields print alike and short: 0.5f comes out as
// "0.5", where std::to_string would give "0.500000".
template <class T>
std::string shown(T value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// --- What each kitchen can make ------------------------------------------------------------

constexpr int kNever = std::numeric_limits<int>::max();

const std::vector<KitchenItem>& itemsOf(std::size_t restaurant) {
    // Positions in the tables count from 0, restaurant numbers from 1.
    return kitchenItemsOf(static_cast<int>(restaurant) + 1);
}

// The item whose name begins `comboName` (the longest, should one name begin another).
const KitchenItem* leadingItem(const std::vector<KitchenItem>& items, std::string_view comboName) {
    const KitchenItem* found = nullptr;
    for (const auto& item : items) {
        // With items "Egg" and "EggRoll", the name "EggRollBun" begins with both, and the longer
        // "EggRoll" wins whichever is listed first. Taking "Egg" would leave "RollBun", which
        // names no plate.
        if (comboName.starts_with(item.name) && (!found || item.name.size() > found->name.size())) {
            found = &item;
        }
    }
    return found;
}

// How a kitchen makes one stage: from which level, or why it never can.
struct StageMaking {
    // Stays at kNever for a stage with a fault, and any stage built on that one takes the value
    // over.
    int fromLevel = kNever;
    // Empty while fromLevel is kNever, so it may be shown only for a stage that can be made.
    std::string_view lastItem;  // the item that comes latest, which sets fromLevel
    std::string fault;          // set when the catalogue is at fault, not just a stage built on one
};

// Gives the first stage of that name, as a pointer into `stages`. makingOf subtracts data() from
// it to get the position, so it must be passed the catalogue's own vector and not a copy.
const ItemStage* findStage(const std::vector<ItemStage>& stages, std::string_view comboName) {
    const auto it = std::find_if(stages.begin(), stages.end(),
                                 [&](const ItemStage& s) { return s.comboName == comboName; });
    return it == stages.end() ? nullptr : &*it;
}

// A plate takes one item per step, and the first stage of the step that names the item (on
// its own, or followed by the plate's last combination) decides. Every stage after the first
// step names its item followed by the comboName of the stage it builds on, so that each stage
// stands for exactly one plate and its picture can show everything on it. That makes each
// stage's making plain: its item's level, and no earlier than the stage it builds on.
std::vector<std::vector<StageMaking>> makingOf(const Dish& dish,
                                               const std::vector<KitchenItem>& items) {
    // Laid out like the dish: steps[s][i] belongs to stage i of step s + 1. A stage with a fault
    // keeps its slot, so checkDish and checkOrders can use the same positions.
    std::vector<std::vector<StageMaking>> steps;
    for (std::size_t s = 0; s < dish.LevelsNumber.size(); ++s) {
        const auto& stages = dish.LevelsNumber[s].FoodStages;
        std::vector<StageMaking> made(stages.size());
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const std::string& combo = stages[i].comboName;
            StageMaking& making = made[i];
            // When the first stage of this name is not this one, this stage could never be
            // reached, so it gets a fault and no level.
            if (const ItemStage* first = findStage(stages, combo); first != &stages[i]) {
                making.fault = "comboName " + quotedValue(combo) + " is also stage " +
                               std::to_string(first - stages.data() + 1) +
                               "'s, which takes the item first";
                continue;
            }
            const KitchenItem* item = leadingItem(items, combo);
            // What is left of the name once the item is taken off its front: the plate the item
            // goes on. It stays empty when no item matches.
            const std::string_view rest =
                item ? std::string_view(combo).substr(item->name.size()) : std::string_view{};
            // The first step has no plate to build on, so its name must be exactly one item with
            // nothing after it.
            if (s == 0) {
                if (!item || !rest.empty()) {
                    making.fault =
                        "comboName " + quotedValue(combo) + " is not an item of this kitchen";
                } else {
                    making.fromLevel = item->unlockLevel;
                    making.lastItem = item->name;
                }
                continue;
            }
            const auto& previous = dish.LevelsNumber[s - 1].FoodStages;
            // Only stages of the step directly before are searched; a plate cannot skip a step.
            const ItemStage* base = item ? findStage(previous, rest) : nullptr;
            if (!base) {
                // The step before has position s - 1 and so number s, which is the number shown.
                making.fault = "comboName " + quotedValue(combo) +
                               " must be an item of this kitchen followed by the comboName of "
                               "a stage of step " +
                               std::to_string(s);
            } else if (rest.find(item->name) != std::string_view::npos) {
                // The item may not appear again in the plate beneath it. The stage keeps kNever,
                // as with the other faults.
                making.fault = "comboName " + quotedValue(combo) + " adds " +
                               std::string(item->name) + " to a plate that already holds it";
            } else {
                // Each finished step is pushed at the end of its round, so the step before is
                // already complete here.
                const StageMaking& built =
                    steps[s - 1][static_cast<std::size_t>(base - previous.data())];
                // Say Bun comes at level 1, Ham at 4 and Egg at 2. "Bun" can be made from 1,
                // "HamBun" from max(4, 1) = 4 and "EggHamBun" from max(2, 4) = 4, with Ham still
                // the last item. A base that can never be made passes kNever on without a fault of
                // its own, so checkDish reports the slip just once, at its source.
                making.fromLevel = std::max(item->unlockLevel, built.fromLevel);
                making.lastItem =
                    item->unlockLevel >= built.fromLevel ? item->name : built.lastItem;
            }
        }
        steps.push_back(std::move(made));
    }
    return steps;
}

// An orderable dish of a restaurant's catalogue: per recipe step, the level from which the
// kitchen can make each stage, in catalogue order. Small orders (cookie types) are never
// drawn into an order and are not listed.
struct MenuDish {
    std::string_view DishName;
    std::vector<std::vector<StageMaking>> stages;
};

// The entries hold views of the dish names, so the menu must not outlive the restaurant it was
// made from.
std::vector<MenuDish> menuOf(const Restaurant& restaurant, std::size_t index) {
    std::vector<MenuDish> menu;
    for (const auto& dish : restaurant.dish) {
        if (dish.foodType == Dish::FoodType::CookieType) continue;
        menu.push_back({dish.DishName, makingOf(dish, itemsOf(index))});
    }
    return menu;
}

// --- Levels --------------------------------------------------------------------------------

bool isRemoved(const LevelDB& level, std::string_view dish) {
    return std::any_of(level.ExcludedFood.begin(), level.ExcludedFood.end(), [&](const auto& rule) {
        return rule.removeAllLevels && rule.DishName == dish;
    });
}

// The step and the number of leading stages an order of `dish` drawn at `step` ends up with,
// applying the level's rules the way the order draw does (0 stages: no limit).
std::pair<int, int> drawnStep(const LevelDB& level, std::string_view dish, int step) {
    // Rules are taken in list order. A step limit lowers the step and the search goes on, while
    // the first stage limit ends it. An order at step 3 under the rules "steps up to 2" and then
    // "1 stage" comes out as {2, 1}; with the rules the other way round it would be {3, 1}. Limits
    // of 0 are passed over, so the result stays between 1 and the step given.
    for (const auto& rule : level.ExcludedFood) {
        if (rule.DishName != dish) continue;
        if (rule.maxLevelNumber > 0 && rule.maxLevelNumber < step) step = rule.maxLevelNumber;
        if (rule.maxFoodStageNumber > 0) return {step, rule.maxFoodStageNumber};
    }
    return {step, 0};
}

// Every order the draw can make must have a dish to choose and be within the kitchen of the
// level (its position in the restaurant).
void checkOrders(const LevelDB& level, const std::vector<MenuDish>& menu, int levelNumber,
                 const std::string& entry, Report& report) {
    // One step past the longest dish is far enough, as no dish can have it and the loop reports
    // that and stops. With dishes of at most 3 steps and a maxFoodId of 50, lastStep is 4. An
    // empty menu gives 1 and is reported at once.
    std::size_t longest = 0;
    for (const auto& dish : menu) longest = std::max(longest, dish.stages.size());
    const int lastStep = static_cast<int>(
        std::min<std::int64_t>(level.maxFoodId, static_cast<std::int64_t>(longest) + 1));
    // Dishes that already have a line for this level; a dish is reported for its first stage out
    // of reach only, not again at every longer step.
    std::set<std::string_view> reported;
    for (int step = 1; step <= lastStep; ++step) {
        bool anyCandidate = false;
        for (const auto& dish : menu) {
            if (dish.stages.size() < static_cast<std::size_t>(step) ||
                isRemoved(level, dish.DishName)) {
                continue;
            }
            // Set before the skip below: a dish already reported can still be ordered, and without
            // this its steps might be called empty.
            anyCandidate = true;
            if (reported.contains(dish.DishName)) continue;
            const auto [drawn, stageLimit] = drawnStep(level, dish.DishName, step);
            // In range, because drawnStep never raises the step and the dish has at least `step`
            // steps.
            const auto& stages = dish.stages[drawn - 1];
            // A limit above the number of stages is the same as no limit.
            const std::size_t count =
                stageLimit > 0 ? std::min<std::size_t>(stageLimit, stages.size()) : stages.size();
            for (std::size_t stage = 0; stage < count; ++stage) {
                const StageMaking& making = stages[stage];
                // Both numbers count from 1, and a stage offered from this very level is in time.
                // kNever is above any level number, so stages that cannot be made fall through to
                // the report.
                if (making.fromLevel <= levelNumber) continue;
                report.add(entry,
                           "orders may ask for " + shortenedText(dish.DishName) + " at step " +
                               std::to_string(drawn) + ", stage " + std::to_string(stage + 1) +
                               ", which this kitchen " +
                               (making.fromLevel == kNever
                                    ? std::string("can never make")
                                    : "offers from level " + std::to_string(making.fromLevel) +
                                          " (its " + std::string(making.lastItem) + ")"));
                reported.insert(dish.DishName);
                break;
            }
        }
        if (!anyCandidate) {
            report.add(entry, "maxFoodId (" + std::to_string(level.maxFoodId) +
                                  ") lets orders ask for step " + std::to_string(step) +
                                  ", but no dish left to order has " + std::to_string(step) +
                                  " steps");
            // Dishes long enough for a later step are among those tried for this one, so every
            // later step would fail in the same way; one line is enough.
            return;
        }
    }
}

// Looks only at the rules themselves and how they fit together. Whether the dish exists needs the
// recipes and is left to checkExcludedDishes.
void checkExcludedFood(const LevelDB& level, const std::string& entry, Report& report) {
    for (std::size_t i = 0; i < level.ExcludedFood.size(); ++i) {
        const auto& rule = level.ExcludedFood[i];
        const std::string ruleEntry = entryName(entry, "ExcludedFood", i);
        if (rule.maxLevelNumber < 0) {
            report.add(ruleEntry, "maxLevelNumber (" + std::to_string(rule.maxLevelNumber) +
                                      ") must not be negative");
        }
        if (rule.maxFoodStageNumber < 0) {
            report.add(ruleEntry, "maxFoodStageNumber (" + std::to_string(rule.maxFoodStageNumber) +
                                      ") must not be negative");
        }
        // A dish taken off the menu or limited by a level's twist: a rule that does nothing, or
        // limits a dish the level removes, is an authoring slip.
        if (!rule.removeAllLevels && rule.maxLevelNumber == 0 && rule.maxFoodStageNumber == 0) {
            // A negative limit does not count as "nothing" here, as it has its own line above.
            report.add(ruleEntry,
                       "limits " + shortenedText(rule.DishName) +
                           " in nothing: removeAllLevels is false and both limits are 0");
        } else if (!rule.removeAllLevels && isRemoved(level, rule.DishName)) {
            // The removal may stand in another rule of the same level, before or after this one,
            // which is why the whole list is searched.
            report.add(ruleEntry, "limits " + shortenedText(rule.DishName) +
                                      ", which the level removes (removeAllLevels)");
        }
    }
}

// Each restriction must name a dish that orders can be drawn from.
void checkExcludedDishes(const LevelDB& level, const Restaurant& kitchen, std::size_t restaurant,
                         const std::string& entry, Report& report) {
    for (std::size_t i = 0; i < level.ExcludedFood.size(); ++i) {
        const std::string& name = level.ExcludedFood[i].DishName;
        const auto dish = std::find_if(kitchen.dish.begin(), kitchen.dish.end(),
                                       [&](const Dish& d) { return d.DishName == name; });
        // A name missing from the kitchen is told apart from one that is there but belongs to a
        // small order, since the two slips are mended differently.
        if (dish == kitchen.dish.end()) {
            report.add(entryName(entry, "ExcludedFood", i),
                       "DishName " + quotedValue(name) + " is not a dish of " +
                           std::string(GC::RESTAURANT_NAME[restaurant]));
        } else if (dish->foodType == Dish::FoodType::CookieType) {
            report.add(entryName(entry, "ExcludedFood", i),
                       "DishName " + quotedValue(name) +
                           " is a CookieType dish, never drawn into an order");
        }
    }
}

// Seconds between customers of a timed level: the customer-count pause ceiling in the first
// restaurant, a fixed 6 seconds in the others.
int timedReleaseSeconds(std::size_t restaurant) {
    return restaurant == 0 ? GC::customerInvokeMaxTime : 6;
}

void checkCustomersAndTime(const LevelDB& level, std::size_t restaurant, const std::string& entry,
                           Report& report) {
    // Types run from 1 to 4; type 2 is the timed goal and is checked against the clock below.
    if (level.levelType < 1 || level.levelType > 4) {
        report.add(entry, "levelType (" + std::to_string(level.levelType) + ") must be 1 to 4");
    }
    if (level.levelTime < 0) {
        report.add(entry,
                   "levelTime (" + std::to_string(level.levelTime) + ") must not be negative");
    } else if (level.levelTime == 0) {
        // A levelTime of 0 means no clock, which a timed goal cannot do without.
        if (level.levelType == 2) {
            report.add(entry, "levelType 2 is a timed goal but levelTime is 0");
        }
        if (level.customerNbr < 1) {
            report.add(entry, "customerNbr (" + std::to_string(level.customerNbr) +
                                  ") must be at least 1 when levelTime is 0");
        }
    } else {
        // A timed level is also decided once all of its customers have come and gone: there
        // must be more than the clock (with the extra-time offer) lets in.
        const std::int64_t arrivals =
            (static_cast<std::int64_t>(level.levelTime) + GC::customerBuyTimeRecieve) /
                timedReleaseSeconds(restaurant) +
            1;
        // If levelTime and the extra time made 100 seconds with customers 6 seconds apart, 100 / 6
        // = 16, plus the one who comes at the start gives 17 arrivals, and customerNbr would have
        // to be at least 18. The sum is made in 64 bits so that a huge levelTime from the file
        // cannot overflow it.
        if (level.customerNbr <= arrivals) {
            report.add(entry, "customerNbr (" + std::to_string(level.customerNbr) +
                                  ") must exceed the " + std::to_string(arrivals) +
                                  " customers who can come within levelTime (" +
                                  std::to_string(level.levelTime) +
                                  ") and the extra time, or the level ends before its clock");
        }
    }
    if (level.customerWaitingTime < 1) {
        report.add(entry, "customerWaitingTime (" + std::to_string(level.customerWaitingTime) +
                              ") must be positive");
    } else if (level.customerWaitingTime > kMaxPatienceSeconds) {
        // The longest patience is tested only once the value is known to be positive, so a wrong
        // value gets one line.
        report.add(entry, "customerWaitingTime (" + std::to_string(level.customerWaitingTime) +
                              ") must be at most " + std::to_string(kMaxPatienceSeconds) +
                              " seconds");
    }
    // Applies to levels with and without a clock, so it stands outside the branches above.
    if (level.customerNbr > kMaxCustomers) {
        report.add(entry, "customerNbr (" + std::to_string(level.customerNbr) +
                              ") must be at most " + std::to_string(kMaxCustomers));
    }
}

void checkRewards(const LevelDB& level, const std::string& entry, Report& report) {
    // At exactly 2 gems, one star pays 0; anything lower would make the payment negative.
    if (level.gems < 2) {
        report.add(entry, "gems (" + std::to_string(level.gems) +
                              ") must be at least 2: one star pays 2 fewer");
    }
    if (level.star1 <= 0) {
        report.add(entry, "star1 (" + std::to_string(level.star1) + ") must be positive");
    }
    // Equal thresholds pass; only a falling order is a fault. With 100, 100 and 90, just star3 is
    // reported.
    if (level.star2 < level.star1) {
        report.add(entry, "star2 (" + std::to_string(level.star2) + ") is below star1 (" +
                              std::to_string(level.star1) + ")");
    }
    if (level.star3 < level.star2) {
        report.add(entry, "star3 (" + std::to_string(level.star3) + ") is below star2 (" +
                              std::to_string(level.star2) + ")");
    }
}

void checkLevel(const LevelDB& level, std::size_t restaurant, std::size_t index,
                const std::string& entry, Report& report) {
    // The position in the list decides the level's number. LevelNumber is only compared with it,
    // and checkLevelOrders counts by position as well.
    const int levelNumber = static_cast<int>(index) + 1;
    if (level.LevelNumber != levelNumber) {
        report.add(entry, "LevelNumber is " + std::to_string(level.LevelNumber) + ", expected " +
                              std::to_string(levelNumber));
    }
    checkRewards(level, entry, report);
    checkCustomersAndTime(level, restaurant, entry, report);
    if (level.maxDishesPerCustomer < 1 || level.maxDishesPerCustomer > 3) {
        report.add(entry, "maxDishesPerCustomer (" + std::to_string(level.maxDishesPerCustomer) +
                              ") must be 1, 2 or 3");
    }
    checkExcludedFood(level, entry, report);
    // checkLevelOrders leaves such a level out, so this is its only line about maxFoodId.
    if (level.maxFoodId < 1) {
        report.add(entry, "maxFoodId (" + std::to_string(level.maxFoodId) + ") must be at least 1");
    }
}

// Runs `check(level, restaurant, index, entry)` on every level of the known restaurants.
template <class Check>
void forEachLevel(const std::vector<RestaurantDB>& restaurants, Check check) {
    // Restaurants past the known count are left out: the checks index tables with one row per
    // known restaurant. Their number is reported separately.
    const std::size_t known = std::min<std::size_t>(restaurants.size(), GC::RestaurantsNumber);
    for (std::size_t r = 0; r < known; ++r) {
        const std::string restaurant = entryName("", "restaurant", r);
        for (std::size_t l = 0; l < restaurants[r].levelDB.size(); ++l) {
            // The entry grows from restaurant to level, so each line tells where in the file to
            // look.
            check(restaurants[r].levelDB[l], r, l, entryName(restaurant, "level", l));
        }
    }
}

// --- Recipes -------------------------------------------------------------------------------

void checkStep(const Levels& step, const Levels* before, std::size_t index,
               const std::string& entry, Report& report) {
    const int stepNumber = static_cast<int>(index) + 1;
    if (step.levelNumber != stepNumber) {
        report.add(entry, "levelNumber is " + std::to_string(step.levelNumber) + ", expected " +
                              std::to_string(stepNumber));
    }
    // `before` is null for the first step, which only has to pay something. Each later step must
    // pay strictly more: 10 followed by 10 is reported. `index` counts from 0, so it doubles as
    // the number of the step before in that message.
    if (!before && step.levelCoins <= 0) {
        report.add(entry, "levelCoins (" + std::to_string(step.levelCoins) + ") must be positive");
    } else if (before && step.levelCoins <= before->levelCoins) {
        // A longer dish is more work and must pay more.
        report.add(entry, "levelCoins (" + std::to_string(step.levelCoins) + ") must exceed step " +
                              std::to_string(index) + "'s (" + std::to_string(before->levelCoins) +
                              ")");
    }
    if (step.FoodStages.empty()) report.add(entry, "FoodStages has no stages");
}

// Why a picture path of the data could lead outside the asset folder, or name a picture in a
// second way that the picture comparisons would miss; empty for a plain relative path.
std::string pictureProblem(std::string_view path) {
    if (path.starts_with('/')) return "it is an absolute path";
    if (path.find('\\') != std::string_view::npos) return "it has a backslash";
    // Where char is signed, the bytes of accented letters are negative and would pass for control
    // characters; the cast keeps them above 0x20.
    if (std::any_of(path.begin(), path.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        return "it has a control character";
    }
    // The bound is <= so that a slash at the end is caught. For "a/b/", start reaches 4, the
    // path's size, and the last part is empty. For "a/b" it jumps to 4, past the size of 3, and
    // the loop ends.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        // "a//b" can reach the same file as "a/b" but differs as text, so two stages sharing a
        // picture would go unnoticed.
        if (part.empty()) return "it has an empty part";
        // Only a whole part counts, so a name such as "a..b" is allowed.
        if (part == "." || part == "..") return "it has a \"" + std::string(part) + "\" part";
        start = end + 1;
    }
    return {};
}

// Reports a picture path of the data that is empty or could lead outside the asset folder.
// True when the path is sound.
bool checkPicturePath(std::string_view field, const std::string& path, const std::string& entry,
                      Report& report) {
    // Tested first for the sake of the message: pictureProblem would call an empty path one with
    // "an empty part".
    if (path.empty()) {
        report.add(entry, std::string(field) + " is empty");
        return false;
    }
    const std::string problem = pictureProblem(path);
    if (!problem.empty()) {
        report.add(entry, std::string(field) + " " + quotedValue(path) +
                              " must be a path inside the asset folder, but " + problem);
    }
    return problem.empty();
}

// The art of a sound picture path must be there: the sprite loader reads "<path>.svg" from
// the asset folder.
void checkPictureArt(std::string_view field, const std::string& path,
                     const std::filesystem::path& assets, const std::string& entry,
                     Report& report) {
    // The ending is added to the text, not swapped in, so a dot within the name stays: "Soup.v2"
    // looks for "Soup.v2.svg".
    const std::filesystem::path art = assets / (path + ".svg");
    std::error_code error;
    // With the error overload, a file that cannot be examined counts as missing art and does not
    // throw.
    if (std::filesystem::is_regular_file(art, error)) return;
    report.add(entry, std::string(field) + " " + quotedValue(path) +
                          " has no art: there is no file " + art.string());
}

// `pictures`: the entry of the first stage showing each picture of the restaurant. Serving
// compares pictures, so two stages sharing one would pass for each other.
void checkDish(const Dish& dish, const std::vector<KitchenItem>& items, const std::string& entry,
               const std::filesystem::path& assets, std::map<std::string, std::string>& pictures,
               Report& report) {
    if (dish.LevelsNumber.empty()) report.add(entry, "LevelsNumber has no steps");
    // Worked out for the whole dish at once, because a stage's making depends on the step before
    // it.
    const auto making = makingOf(dish, items);
    for (std::size_t s = 0; s < dish.LevelsNumber.size(); ++s) {
        const Levels& step = dish.LevelsNumber[s];
        const std::string stepEntry = entryName(entry, "step", s);
        checkStep(step, s > 0 ? &dish.LevelsNumber[s - 1] : nullptr, s, stepEntry, report);
        for (std::size_t i = 0; i < step.FoodStages.size(); ++i) {
            const ItemStage& stage = step.FoodStages[i];
            const std::string stageEntry = entryName(stepEntry, "stage", i);
            // A stage that merely builds on a faulty one has no fault text and gets no line here.
            if (!making[s][i].fault.empty()) report.add(stageEntry, making[s][i].fault);
            // An unsound path is neither looked up on disk nor remembered, so it cannot also be
            // called a double.
            if (!checkPicturePath("stageImage", stage.stageImage, stageEntry, report)) continue;
            checkPictureArt("stageImage", stage.stageImage, assets, stageEntry, report);
            // emplace leaves an existing entry alone, so the map keeps the first stage and every
            // later double is reported against that one.
            if (const auto [first, fresh] = pictures.emplace(stage.stageImage, stageEntry);
                !fresh) {
                report.add(stageEntry, "stageImage " + quotedValue(stage.stageImage) +
                                           " is also the picture of " + first->second);
            }
        }
    }
}

void checkRestaurantRecipes(const Restaurant& restaurant, std::size_t index,
                            const std::filesystem::path& assets, Report& report) {
    const std::string entry = entryName("", "restaurant", index);
    // The catalogue has its own form of restaurant name, different from the GC::RESTAURANT_NAME
    // used for the levels file.
    const std::string expected = restaurantRecordName(static_cast<int>(index) + 1);
    if (restaurant.RestaurantName != expected) {
        report.add(entry, "RestaurantName is " + quotedValue(restaurant.RestaurantName) +
                              ", expected \"" + expected + "\"");
    }
    std::map<std::string, std::size_t> dishes;  // DishName -> its first dish's position
    // Shared by all dishes of this restaurant and new for the next, so two restaurants may use the
    // same picture.
    std::map<std::string, std::string> pictures;
    bool smallOrders = false;
    for (std::size_t i = 0; i < restaurant.dish.size(); ++i) {
        const Dish& dish = restaurant.dish[i];
        const std::string dishEntry = dishEntryName(entry, dish, i);
        // A nameless dish is not entered in `dishes`, so several of them are each called empty and
        // not doubles of one another.
        if (dish.DishName.empty()) {
            report.add(dishEntry, "DishName is empty");
        } else if (const auto [first, fresh] = dishes.emplace(dish.DishName, i); !fresh) {
            // This line names the dish by its position, because its name fits both dishes.
            report.add(entryName(entry, "dish", i), "DishName " + quotedValue(dish.DishName) +
                                                        " is also dish " +
                                                        std::to_string(first->second + 1) + "'s");
        }
        smallOrders = smallOrders || dish.foodType == Dish::FoodType::CookieType;
        // Small-order dishes go through the same check, although they are left off the order menu.
        checkDish(dish, itemsOf(index), dishEntry, assets, pictures, report);
    }
    if (!smallOrders) report.add(entry, "dish has no CookieType dish for the small orders");
    // A dish upgrade pays by the dish's name: a renamed dish would quietly stop paying.
    for (const KitchenAppliance& appliance : kKitchenAppliances) {
        // Null for an appliance that upgrades no dish. Appliance restaurants count from 1, hence
        // the + 1 in the test below.
        const DishUpgrade* upgrade = dishUpgradeOf(appliance.key);
        if (!upgrade || appliance.restaurant != static_cast<int>(index) + 1) continue;
        if (!dishes.contains(upgrade->dishName)) {
            report.add(entry, std::string("dish has no DishName \"") + upgrade->dishName +
                                  "\", which the kitchen upgrade " + appliance.key + " pays for");
        }
    }
}

// --- Interior ------------------------------------------------------------------------------

void checkInteriorLevel(const InteriorUpgradeInfo& info, const InteriorUpgradeInfo* below,
                        const std::string& entry, Report& report) {
    // Takes a pointer to a member so that one check serves fields of different number types and
    // can read the same field of the level below. The first level has no level below and is only
    // tested for negative values.
    const auto check = [&](std::string_view field, auto InteriorUpgradeInfo::*member,
                           bool mustNotFall) {
        const auto value = info.*member;
        if (value < 0) {
            // A negative value gets this line alone and is not compared with the level below as
            // well.
            report.add(entry, std::string(field) + " (" + shown(value) + ") must not be negative");
        } else if (mustNotFall && below && value < below->*member) {
            report.add(entry, std::string(field) + " (" + shown(value) + ") is below level " +
                                  std::to_string(below->LevelNumber) + "'s (" +
                                  shown(below->*member) + ")");
        }
    };
    // Prices and xp may go up or down from level to level; only the bonuses further down must not
    // fall.
    check("coins", &InteriorUpgradeInfo::coins, false);
    check("gems", &InteriorUpgradeInfo::gems, false);
    check("xp", &InteriorUpgradeInfo::xp, false);
    // A level bought must never give less than the one before it.
    check("extracoins", &InteriorUpgradeInfo::extracoins, true);
    check("extratime", &InteriorUpgradeInfo::extratime, true);
    check("tipamount", &InteriorUpgradeInfo::tipamount, true);
    check("waitingtime", &InteriorUpgradeInfo::waitingtime, true);
    // Tested apart from the checks above, so a value can be too high here and still rise correctly
    // from the level below.
    if (info.waitingtime > kMaxPatienceBonusSeconds) {
        report.add(entry, "waitingtime (" + std::to_string(info.waitingtime) +
                              ") must be at most " + std::to_string(kMaxPatienceBonusSeconds) +
                              " seconds");
    }
    // Taken off every cooking clock, with the fast-cook booster's second on top.
    constexpr float kLongestCookingBonus = kShortestCookingSeconds - kFastCookSeconds;
    // The bound itself is already too much. If the shortest clock were 3 seconds and the booster
    // took 1, the limit would be 2: an extratime of 2 leaves nothing to cook, while 1.5 leaves
    // half a second.
    if (info.extratime >= kLongestCookingBonus) {
        report.add(entry,
                   "extratime (" + shown(info.extratime) + ") must be below " +
                       shown(kLongestCookingBonus) + " seconds, or the shortest cooking clock (" +
                       shown(kShortestCookingSeconds) + " s, " + shown(kFastCookSeconds) +
                       " s less with the fast-cook booster) ends the moment food goes on it");
    }
}

void checkInteriorItem(const InteriorUpgradeLevel& item, const std::string& entry, Report& report) {
    // One more than the highest level, because level 0, the state before anything is bought, has a
    // record too.
    constexpr std::size_t kLevels = GC::maxInteriorUpgradeLevelPerItem + 1;
    if (item.levelNumber.size() != kLevels) {
        report.add(entry, "levelNumber has " + std::to_string(item.levelNumber.size()) +
                              " levels, expected " + std::to_string(kLevels) + " (0 to " +
                              std::to_string(kLevels - 1) + ")");
    }
    // Runs over the levels actually there, so a wrong count still gets its records checked.
    for (std::size_t level = 0; level < item.levelNumber.size(); ++level) {
        const auto& info = item.levelNumber[level];
        const std::string levelEntry = entry + ", level " + std::to_string(level);
        if (info.LevelNumber != static_cast<int>(level)) {
            report.add(levelEntry, "LevelNumber is " + std::to_string(info.LevelNumber) +
                                       ", expected " + std::to_string(level));
            // A record out of place says nothing certain about which level its amounts are for, so
            // they are not judged.
            continue;
        }
        checkInteriorLevel(info, level > 0 ? &item.levelNumber[level - 1] : nullptr, levelEntry,
                           report);
    }
}

void checkInteriorRestaurant(const InteriorUpgrade& restaurant, std::size_t index, Report& report) {
    const std::string entry = entryName("", "restaurant", index);
    // This table keeps the number as text, so the match is by characters: "01" is not "1".
    if (restaurant.RestaurantNumber != std::to_string(index + 1)) {
        report.add(entry, "RestaurantNumber is " + quotedValue(restaurant.RestaurantNumber) +
                              ", expected \"" + std::to_string(index + 1) + "\"");
    }
    // Holds known names only. A misspelt "Plant" therefore gives two lines: the unknown name here,
    // and "Plants" as lacking at the end.
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < restaurant.levelDB.size(); ++i) {
        const auto& item = restaurant.levelDB[i];
        const std::string itemEntry = entryName(entry, "item", i);
        const bool known = std::find(kInteriorItemNames.begin(), kInteriorItemNames.end(),
                                     item.InteriorName) != kInteriorItemNames.end();
        if (!known) {
            report.add(itemEntry, "InteriorName " + quotedValue(item.InteriorName) +
                                      " is not one of Aquarium, TV, Tables, Plants");
        } else if (!seen.insert(item.InteriorName).second) {
            // The insert in the condition both tests and records the name, so only the first
            // listing goes on to have its levels checked.
            report.add(itemEntry, "\"" + item.InteriorName + "\" is listed twice");
        } else {
            checkInteriorItem(item, entry + ", " + item.InteriorName, report);
        }
    }
    for (const auto name : kInteriorItemNames) {
        if (!seen.contains(name)) report.add(entry, "levelDB lacks \"" + std::string(name) + "\"");
    }
}

// --- Kitchen upgrades ----------------------------------------------------------------------

void checkKitchenRecord(const KitchenDishUpgradeDB& record, const std::string& entry,
                        Report& report) {
    // Zero is allowed for all three amounts; there is no comparison between levels here as there
    // is for the interior.
    const auto check = [&](std::string_view field, int value) {
        if (value < 0) {
            report.add(entry, std::string(field) + " (" + std::to_string(value) +
                                  ") must not be negative");
        }
    };
    check("coins", record.coins);
    check("gems", record.gems);
    check("xp", record.xp);
}

void checkKitchenRestaurant(const KitchenUpgradeDB& restaurant, std::size_t index, Report& report) {
    const std::string entry = entryName("", "restaurant", index);
    const int number = static_cast<int>(index) + 1;
    // Unlike the interior table, this one keeps the number as an integer.
    if (restaurant.RestaurantNumber != number) {
        report.add(entry, "RestaurantNumber is " + std::to_string(restaurant.RestaurantNumber) +
                              ", expected " + std::to_string(number));
    }
    // The screen reads the row of an appliance's level, the top one included.
    constexpr std::size_t kRows = KitchenUpgrades::kLevels.size();
    if (restaurant.levelDB.size() != kRows) {
        report.add(entry, "levelDB has " + std::to_string(restaurant.levelDB.size()) +
                              " levels, expected " + std::to_string(kRows) + " (1 to " +
                              std::to_string(kRows) + ")");
    }
    // Depends on the restaurant's number, so it is asked for once and used for every row.
    const std::size_t needed = kitchenRecordsNeeded(number);
    for (std::size_t row = 0; row < restaurant.levelDB.size(); ++row) {
        const KitchenLevelUpgradeDB& level = restaurant.levelDB[row];
        const std::string rowEntry = entryName(entry, "level", row);
        if (level.LevelNumber != static_cast<int>(row) + 1) {
            report.add(rowEntry, "LevelNumber is " + std::to_string(level.LevelNumber) +
                                     ", expected " + std::to_string(row + 1));
        }
        // Only a shortage is a fault; records beyond one per appliance are accepted.
        if (level.KitchenDishUpgradeDB.size() < needed) {
            report.add(rowEntry, "KitchenDishUpgradeDB has " +
                                     std::to_string(level.KitchenDishUpgradeDB.size()) +
                                     " records, expected at least " + std::to_string(needed) +
                                     ", one per appliance");
        }
        // Surplus records are read as well, so a negative amount there is still reported.
        for (std::size_t i = 0; i < level.KitchenDishUpgradeDB.size(); ++i) {
            checkKitchenRecord(level.KitchenDishUpgradeDB[i], entryName(rowEntry, "record", i),
                               report);
        }
    }
}

// The loader's errors when the file could not be read as records, else the checks' lines.
template <class T, class Check>
std::vector<std::string> loadedAndChecked(const LoadedData<T>& loaded, Check check) {
    // `check` runs only on a clean load, so it never has to deal with half-read records.
    return loaded.ok() ? check(loaded.data) : loaded.errors;
}

// Takes `more` by value and moves its strings across, so callers can pass a fresh result directly
// or give up their own list with std::move.
void append(std::vector<std::string>& lines, std::vector<std::string> more) {
    lines.insert(lines.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
}

// Checks `loaded`, adds its lines to `errors` and hands its records over.
template <class T, class Check>
T keepChecked(LoadedData<T> loaded, Check check, std::vector<std::string>& errors) {
    // The checks must run before the move below, which empties `loaded`. After a failed load the
    // caller gets whatever the loader left in `data`, so `errors` has to be looked at before the
    // records are used.
    append(errors, loadedAndChecked(loaded, check));
    return std::move(loaded.data);
}

}  // namespace

std::vector<std::string> checkLevelDatabase(const std::vector<RestaurantDB>& restaurants) {
    Report report(kLevelsFile);
    if (restaurants.size() != GC::RestaurantsNumber) {
        report.add("", "restaurantDB has " + std::to_string(restaurants.size()) +
                           " restaurants, expected " + std::to_string(GC::RestaurantsNumber));
    }
    // A surplus restaurant has no row in the name and level-count tables, so the walk stops at the
    // known ones; a missing one just shortens it.
    const std::size_t known = std::min<std::size_t>(restaurants.size(), GC::RestaurantsNumber);
    for (std::size_t r = 0; r < known; ++r) {
        const auto& restaurant = restaurants[r];
        const std::string entry = entryName("", "restaurant", r);
        if (restaurant.RestaurantName != GC::RESTAURANT_NAME[r]) {
            report.add(entry, "RestaurantName is " + quotedValue(restaurant.RestaurantName) +
                                  ", expected \"" + std::string(GC::RESTAURANT_NAME[r]) + "\"");
        }
        // Each restaurant has its own number of levels.
        const auto expected = static_cast<std::size_t>(GC::RESTAURANT_MAX_LEVELS[r]);
        if (restaurant.levelDB.size() != expected) {
            report.add(entry, "levelDB has " + std::to_string(restaurant.levelDB.size()) +
                                  " levels, expected " + std::to_string(expected));
        }
    }
    // A second pass, so that all lines about restaurants come ahead of those about single levels.
    forEachLevel(restaurants,
                 [&](const LevelDB& level, std::size_t r, std::size_t l, const std::string& entry) {
                     checkLevel(level, r, l, entry, report);
                 });
    return report.take();
}

std::vector<std::string> checkLevelOrders(const std::vector<RestaurantDB>& restaurants,
                                          const std::vector<Restaurant>& recipes) {
    Report report(kLevelsFile);
    std::vector<std::vector<MenuDish>> menus;
    const std::size_t kitchens = std::min<std::size_t>(recipes.size(), GC::RestaurantsNumber);
    // The menu depends only on the kitchen, so it is made once per restaurant and not again for
    // each level. It holds views into `recipes`, which outlives it here.
    for (std::size_t r = 0; r < kitchens; ++r) menus.push_back(menuOf(recipes[r], r));
    forEachLevel(restaurants,
                 [&](const LevelDB& level, std::size_t r, std::size_t l, const std::string& entry) {
                     // The catalogue may have fewer restaurants than the levels file; levels
                     // without a kitchen cannot be judged.
                     if (r >= menus.size()) return;
                     checkExcludedDishes(level, recipes[r], r, entry, report);
                     // Below 1 there is no step to draw; checkLevel has a line for that.
                     if (level.maxFoodId >= 1) {
                         checkOrders(level, menus[r], static_cast<int>(l) + 1, entry, report);
                     }
                 });
    return report.take();
}

std::vector<std::string> checkRecipeCatalog(const std::vector<Restaurant>& restaurants,
                                            const std::filesystem::path& assetDirectory) {
    Report report(kRecipesFile);
    if (restaurants.size() != GC::RestaurantsNumber) {
        report.add("", "Restaurants has " + std::to_string(restaurants.size()) +
                           " restaurants, expected " + std::to_string(GC::RestaurantsNumber));
    }
    // Items and appliances are looked up by restaurant number, so only known restaurants are
    // examined.
    const std::size_t known = std::min<std::size_t>(restaurants.size(), GC::RestaurantsNumber);
    for (std::size_t r = 0; r < known; ++r) {
        checkRestaurantRecipes(restaurants[r], r, assetDirectory, report);
    }
    return report.take();
}

std::vector<std::string> checkInteriorTable(const std::vector<InteriorUpgrade>& restaurants) {
    Report report(kInteriorFile);
    if (restaurants.size() != GC::RestaurantsNumber) {
        report.add("", "InteriorUpgrade has " + std::to_string(restaurants.size()) +
                           " restaurants, expected " + std::to_string(GC::RestaurantsNumber));
    }
    // Goes over surplus restaurants too: every restaurant has the same four items, so nothing here
    // is looked up by its number.
    for (std::size_t r = 0; r < restaurants.size(); ++r) {
        checkInteriorRestaurant(restaurants[r], r, report);
    }
    return report.take();
}

std::vector<std::string> checkKitchenUpgradeTable(
    const std::vector<KitchenUpgradeDB>& restaurants) {
    Report report(kKitchenUpgradesFile);
    if (restaurants.size() != GC::RestaurantsNumber) {
        report.add("", "KitchenUpgradeDB has " + std::to_string(restaurants.size()) +
                           " restaurants, expected " + std::to_string(GC::RestaurantsNumber));
    }
    const std::size_t known = std::min<std::size_t>(restaurants.size(), GC::RestaurantsNumber);
    // kitchenRecordsNeeded is asked by restaurant number, so the loop keeps to known restaurants.
    for (std::size_t r = 0; r < known; ++r) checkKitchenRestaurant(restaurants[r], r, report);
    return report.take();
}

std::vector<std::string> checkDailyRewardTable(const std::vector<Reward>& days,
                                               const std::filesystem::path& assetDirectory) {
    Report report(kDailyRewardsFile);
    if (days.size() != kDailyRewardDays) {
        report.add("", "rewards has " + std::to_string(days.size()) + " days, expected " +
                           std::to_string(kDailyRewardDays));
    }
    for (std::size_t d = 0; d < days.size(); ++d) {
        const Reward& day = days[d];
        const std::string entry = entryName("", "day", d);
        // Pairs each amount with its name in the file, so one loop can check and report them all;
        // a new kind of reward has to be added here or its range goes unchecked.
        const std::pair<const char*, int> amounts[] = {{"reward", day.reward},
                                                       {"gemReward", day.gemReward},
                                                       {"xpReward", day.xpReward},
                                                       {"noBurnReward", day.noBurnReward},
                                                       {"bioProfitReward", day.bioProfitReward},
                                                       {"fastCookReward", day.fastCookReward}};
        // One amount above 0 is enough. A day with only zeros and negative amounts pays nothing,
        // and gets that line besides those for its negative amounts.
        bool pays = false;
        for (const auto& [field, amount] : amounts) {
            if (amount < 0 || amount > kMaxDailyRewardAmount) {
                report.add(entry, std::string(field) + " (" + std::to_string(amount) +
                                      ") must be from 0 to " +
                                      std::to_string(kMaxDailyRewardAmount));
            }
            pays = pays || amount > 0;
        }
        if (!pays) report.add(entry, "pays nothing");
        // The art is looked for only when the path is sound, so no path leading out of the asset
        // folder is tried on disk.
        if (checkPicturePath("sprite", day.sprite, entry, report)) {
            checkPictureArt("sprite", day.sprite, assetDirectory, entry, report);
        }
    }
    return report.take();
}

std::vector<std::string> validateLevelsJson(std::string_view jsonText,
                                            const std::vector<Restaurant>& recipes) {
    const auto loaded = parseLevelDatabase(jsonText);
    // The order check needs records as much as the level check does, so a failed parse ends both.
    if (!loaded.ok()) return loaded.errors;
    std::vector<std::string> lines = checkLevelDatabase(loaded.data);
    // `recipes` is expected to have passed checkRecipeCatalog. A faulty stage counts as never
    // makeable and would come up again as a fault of the levels whose orders reach it.
    append(lines, checkLevelOrders(loaded.data, recipes));
    return lines;
}

std::vector<std::string> validateInteriorJson(std::string_view jsonText) {
    return loadedAndChecked(parseInteriorTable(jsonText), checkInteriorTable);
}

std::vector<std::string> validateKitchenUpgradesJson(std::string_view jsonText) {
    return loadedAndChecked(parseKitchenUpgradeTable(jsonText), checkKitchenUpgradeTable);
}

// The folder is needed because recipes name pictures, whose files are looked for on disk even
// though the JSON comes as text.
std::vector<std::string> validateRecipesJson(std::string_view jsonText,
                                             const std::filesystem::path& assetDirectory) {
    return loadedAndChecked(parseRecipeCatalog(jsonText), [&](const auto& recipes) {
        return checkRecipeCatalog(recipes, assetDirectory);
    });
}

CheckedDataDirectory loadCheckedDataDirectory(const std::filesystem::path& directory,
                                              const std::filesystem::path& assetDirectory) {
    CheckedDataDirectory result;
    // Kept apart from result.errors for two reasons: whether it is empty decides if the orders can
    // be checked, and its lines are added after those of the other files.
    std::vector<std::string> recipeErrors;
    result.recipes = keepChecked(
        loadRecipeCatalog(directory / kRecipesFile),
        [&](const auto& recipes) { return checkRecipeCatalog(recipes, assetDirectory); },
        recipeErrors);
    // Orders are checked against a sound catalogue only; a broken one has its own report.
    const bool kitchensKnown = recipeErrors.empty();
    // Reads result.recipes by reference, so the recipes must be in place before this runs. Any
    // recipe line, even one about missing art, turns the order check off, while the levels' own
    // checks still run.
    const auto checkLevels = [&](const std::vector<RestaurantDB>& levels) {
        std::vector<std::string> lines = checkLevelDatabase(levels);
        if (kitchensKnown) append(lines, checkLevelOrders(levels, result.recipes));
        return lines;
    };
    result.levels =
        keepChecked(loadLevelDatabase(directory / kLevelsFile), checkLevels, result.errors);
    // A failure in one file does not keep the next from being read, so a single run reports on all
    // five.
    result.interior = keepChecked(loadInteriorTable(directory / kInteriorFile), checkInteriorTable,
                                  result.errors);
    result.kitchenUpgrades = keepChecked(loadKitchenUpgradeTable(directory / kKitchenUpgradesFile),
                                         checkKitchenUpgradeTable, result.errors);
    result.dailyRewards = keepChecked(
        loadDailyRewardTable(directory / kDailyRewardsFile),
        [&](const auto& days) { return checkDailyRewardTable(days, assetDirectory); },
        result.errors);
    // The last use of the recipe lines, so they are moved. The final order is levels, interior,
    // kitchen upgrades, daily rewards, recipes.
    append(result.errors, std::move(recipeErrors));
    return result;
}

std::vector<std::string> validateDailyRewardsJson(std::string_view jsonText,
                                                  const std::filesystem::path& assetDirectory) {
    return loadedAndChecked(parseDailyRewardTable(jsonText), [&](const auto& days) {
        return checkDailyRewardTable(days, assetDirectory);
    });
}

std::vector<std::string> validateDataDirectory(const std::filesystem::path& directory,
                                               const std::filesystem::path& assetDirectory) {
    // Reads and checks everything, then drops the records and keeps the lines; an empty result
    // means that no fault was found.
    return loadCheckedDataDirectory(directory, assetDirectory).errors;
}

}  // namespace game
