/*
 * Runs the kitchen upgrade screen, where each appliance has a picture with level marks and a panel
 * of price cards. The table kKitchenAppliances ties an appliance's store key, its level field and
 * its two scene objects together, and the methods loop over it instead of naming appliances.
 * showRestaurantUpgrades() brings marks and prices in line with the store, and
 * showRestaurantUpgrade() then reads those marks to pick the card, so the first must run before
 * the second. Upgrade() takes its amounts from the card's own labels, stores the new level and
 * moves on to the next card.
 */
#include "game/meta/KitchenUpgrades.h"

#include <charconv>
#include <optional>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/core/SceneNames.h"
#include "game/meta/KitchenUpgradesLevels.h"
#include "game/meta/PrePlayPopup.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/PopupPresenter.h"

namespace game {
namespace {

using engine::GameObject;

constexpr int kTopLevel = static_cast<int>(KitchenUpgrades::kLevels.size());

const char* cardName(int level) {
    // Levels count from 1 and the names from 0, so level 1 is kLevels[0]. Callers must keep the
    // level between 1 and kTopLevel, as nothing is checked here.
    return KitchenUpgrades::kLevels[static_cast<std::size_t>(level - 1)];
}

void setActive(const KitchenUpgrades::Object& object, bool active) {
    if (GameObject* o = object.get()) o->setActive(active);
}

void setChildActive(const GameObject& parent, std::string_view path, bool active) {
    if (GameObject* child = engine::require(parent, path)) child->setActive(active);
}

bool childShown(const GameObject& parent, std::string_view path) {
    const GameObject* child = engine::require(parent, path);
    // Looks at the object's own switch; a missing child counts as not shown.
    return child && child->activeSelf();
}

void setLabel(const GameObject& parent, std::string_view path, std::string text) {
    if (auto* label = engine::require<engine::Label>(parent, path)) label->text = std::move(text);
}

// The number a card's label shows ("+25" for experience reads 25), or nullopt after an error.
std::optional<int> shownNumber(const GameObject& card, std::string_view path) {
    const auto* label = engine::require<engine::Label>(card, path);
    if (!label) return std::nullopt;
    std::string_view text = label->text;
    // std::from_chars does not accept a leading plus sign, so it is taken off first.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "25" passes, while "25x" stops before the end and an
    // empty label fails to parse.
    if (error == std::errc{} && end == text.data() + text.size()) return value;
    engine::log().error("KitchenUpgrades: " + engine::pathOf(card) + "/" + std::string(path) +
                        " shows \"" + label->text + "\", not a number");
    return std::nullopt;
}

// The record of upgrading `appliance` from `level`, or nullptr after an error.
const KitchenDishUpgradeDB* recordOf(const KitchenUpgradeDB& table,
                                     const KitchenAppliance& appliance, int level) {
    // Appliance levels start at 1, and the step from level 1 to 2 is priced in levelDB[0]. A level
    // of 0, as read from an absent key, therefore has no record. The pointer returned leads into
    // the table and is good only while that table stays unchanged.
    if (level >= 1 && static_cast<std::size_t>(level) <= table.levelDB.size()) {
        const auto& records =
            table.levelDB[static_cast<std::size_t>(level - 1)].KitchenDishUpgradeDB;
        if (appliance.record < records.size()) return &records[appliance.record];
    }
    engine::log().error("KitchenUpgrades: restaurant " + std::to_string(table.RestaurantNumber) +
                        " has no price for " + appliance.key + " at level " +
                        std::to_string(level));
    return nullptr;
}

const KitchenAppliance* applianceNamed(std::string_view objectName) {
    for (const KitchenAppliance& appliance : kKitchenAppliances) {
        if (appliance.objectName() == objectName) return &appliance;
    }
    return nullptr;
}

// Reads 0 when the world has no preference store.
int storedInt(engine::World& world, std::string_view key) {
    const engine::PreferenceStore* store = world.preferences();
    return store ? store->getInt(key) : 0;
}

}  // namespace

void KitchenUpgrades::start() {
    if (engine::PreferenceStore* store = world().preferences()) {
        store->setInt(keys::showKitchenUpgrade, 0);
        store->setInt(keys::handActivatedPreplay, 1);
        store->save();
    }
    // Must be set before showRestaurantUpgrades(), which picks the group, the prices and the
    // appliances by it.
    CurrentRestaurant = LevelsSet::getCurrentRestaurant(world());
    showRestaurantUpgrades();
    // The table lists each restaurant's drink machine first.
    for (const KitchenAppliance& appliance : kKitchenAppliances) {
        if (appliance.restaurant != CurrentRestaurant) continue;
        // Opens the panel of the first appliance, by the marks that showRestaurantUpgrades() has
        // just set; the loop ends there even if that picture is missing.
        if (GameObject* first = (this->*appliance.left).get()) showRestaurantUpgrade(*first);
        break;
    }
}

// Works in three steps: copy the stored levels into the fields, show the current restaurant's
// groups, then fill prices and marks. Without a price table it stops after the second, leaving
// cards and marks as they were.
void KitchenUpgrades::showRestaurantUpgrades() {
    for (const KitchenAppliance& appliance : kKitchenAppliances) {
        // The table entry holds a pointer to the member that keeps this appliance's level, and
        // appliances of all restaurants are read, not just those on show.
        this->*appliance.level = storedInt(world(), appliance.key);
    }
    for (std::size_t i = 0; i < RestaurantUpgrades.size(); ++i) {
        setActive(RestaurantUpgrades[i], false);
        // The right-hand list has its own bounds check, here and below, so it may be shorter than
        // the left-hand one.
        if (i < RestaurantUpgradesRight.size()) setActive(RestaurantUpgradesRight[i], false);
    }
    const auto shownGroup = static_cast<std::size_t>(CurrentRestaurant - 1);
    // Restaurant 2 shows group 1. For restaurant 0 the subtraction gives -1, which turns into a
    // huge index, and both conditions reject it.
    if (CurrentRestaurant >= 1 && shownGroup < RestaurantUpgrades.size()) {
        setActive(RestaurantUpgrades[shownGroup], true);
        if (shownGroup < RestaurantUpgradesRight.size()) {
            setActive(RestaurantUpgradesRight[shownGroup], true);
        }
    }

    const KitchenUpgradesLevels* prices = KitchenUpgradesLevels::instance();
    if (!prices) {
        engine::log().error("KitchenUpgrades: no KitchenUpgradesLevels holds the prices");
        return;
    }
    const KitchenUpgradeDB* table = prices->getKitchenUpgrade(CurrentRestaurant - 1);
    if (!table) return;
    for (const KitchenAppliance& appliance : kKitchenAppliances) {
        if (appliance.restaurant != CurrentRestaurant) continue;
        const int level = this->*appliance.level;
        GameObject* panel = (this->*appliance.right).get();
        GameObject* picture = (this->*appliance.left).get();
        if (!panel || !picture) {
            engine::log().error(std::string("KitchenUpgrades: the screen lacks the objects of ") +
                                appliance.key);
            continue;
        }
        if (level >= kTopLevel) {
            // There is no next level to sell, so the last card loses its prices, experience badge
            // and button and shows the full text instead.
            if (GameObject* card = engine::require(*panel, cardName(kTopLevel))) {
                for (const char* part : {kCoins, kGems, kXpBadge, kButton}) {
                    setChildActive(*card, part, false);
                }
                setChildActive(*card, kFullText, true);
            }
        } else if (const KitchenDishUpgradeDB* record = recordOf(*table, appliance, level)) {
            // The next level's card carries the price of leaving the present level: at level 1,
            // the record from levelDB[0] fills card 2.
            if (GameObject* card = engine::require(*panel, cardName(level + 1))) {
                setLabel(*card, kCoinsText, std::to_string(record->coins));
                setLabel(*card, kGemsText, std::to_string(record->gems));
                setLabel(*card, kXpVal, "+" + std::to_string(record->xp));
            }
        }
        // Marks build up, so level 2 shows marks 1 and 2. The upper limit keeps cardName() in
        // range if the stored level is above the top.
        for (int shown = 1; shown <= std::min(level, kTopLevel); ++shown) {
            setChildActive(*picture, cardName(shown), true);
        }
    }
}

// Takes an appliance's picture and opens the panel of the same name in the current restaurant's
// upgrade area, so the two names have to match.
void KitchenUpgrades::showRestaurantUpgrade(GameObject& upgrade) {
    GameObject* area =
        engine::require(gameObject(), kUpgradeArea + std::to_string(CurrentRestaurant));
    if (!area) return;
    // Closes the panel opened before, so that one appliance is shown at a time. If the wanted
    // panel is then not found, none stays open.
    for (std::size_t i = 0; i < area->childCount(); ++i) area->child(i).setActive(false);
    GameObject* panel = engine::require(*area, upgrade.name());
    if (!panel) return;
    panel->setActive(true);

    // The picture's level marks tell which card is next.
    const bool first = childShown(upgrade, cardName(1));
    const bool second = childShown(upgrade, cardName(2));
    if (childShown(upgrade, cardName(3))) {
        if (GameObject* card = engine::require(*panel, cardName(3))) {
            card->setActive(true);
            setChildActive(*card, kButton, false);
        }
    } else {
        // The highest mark decides: with mark 1 alone card 2 is next, with mark 2 also on it is
        // card 3, and with no mark it is card 1.
        const int next = second ? 3 : first ? 2 : 1;
        setChildActive(*panel, cardName(next), true);
    }
}

void KitchenUpgrades::Upgrade(GameObject& upgradeLevel) {
    GlobalFunctions::playButtonClick(world());
    // What the card shows is what is charged and paid.
    const std::optional<int> gems = shownNumber(upgradeLevel, kGemsText);
    const std::optional<int> coins = shownNumber(upgradeLevel, kCoinsText);
    const std::optional<int> xp = shownNumber(upgradeLevel, kXpVal);
    // Labels and appliance are both checked before the payment, so a card that cannot be read or
    // matched costs the player nothing.
    if (!gems || !coins || !xp) return;
    // A card does not know its appliance; the name of the panel it sits in identifies it.
    const GameObject* panel = upgradeLevel.parent();
    const KitchenAppliance* appliance = panel ? applianceNamed(panel->name()) : nullptr;
    if (!appliance) {
        engine::log().error("KitchenUpgrades: " + engine::pathOf(upgradeLevel) +
                            " is no card of an appliance's price panel");
        return;
    }
    if (!GlobalFunctions::payCoinsAndGems(world(), *coins, *gems)) return;
    LevelsSet::addToStoredInt(world(), appliance->key, 1);
    // Runs after the stored level is raised and before the cards change places, so the next card
    // already has its price when hideUpgradeLevel() shows it.
    showRestaurantUpgrades();
    hideUpgradeLevel(upgradeLevel);
    // Counts the upgrades bought in this restaurant across its appliances, apart from the
    // appliance's own level.
    LevelsSet::addToStoredInt(world(), keys::maxKitchenUpgrades(CurrentRestaurant), 1);
    GlobalFunctions::AddGameXP(world(), *xp);
    if (engine::PreferenceStore* store = world().preferences()) store->save();
}

// Replaces a bought card with the one after it. The cards must be neighbours in level order under
// the panel: from the card at index 1, the child at index 2 opens. The last card has no successor,
// so it stays and swaps its button for the full text.
void KitchenUpgrades::hideUpgradeLevel(GameObject& upgradeLevel) {
    if (upgradeLevel.name() == cardName(kTopLevel)) {
        setChildActive(upgradeLevel, kButton, false);
        setChildActive(upgradeLevel, kFullText, true);
        return;
    }
    upgradeLevel.setActive(false);
    GameObject* panel = upgradeLevel.parent();
    const std::size_t next = upgradeLevel.siblingIndex() + 1;
    if (!panel || next >= panel->childCount()) {
        engine::log().error("KitchenUpgrades: no card follows " + engine::pathOf(upgradeLevel));
        return;
    }
    panel->child(next).setActive(true);
}

// Leads on to the pre-play popup unless one is open or a tutorial is running, and closes this
// popup in either case.
void KitchenUpgrades::closeKitchenPopup() {
    GlobalFunctions::playButtonClick(world());
    // The map tutorial opens the pre-play popup at its own step.
    if (!PrePlayPopup::instance && !TutorialController::running()) {
        GlobalFunctions::openPopup(world(), names::prePlayPopup);
    }
    PopupPresenter::close(gameObject());
}

}  // namespace game
