/*
 * Opens the level scenes and checks what their kitchens offer: which objects are shown or unlocked
 * at a level, how pan upgrades change that, how drinks sound while pouring, and whether each
 * restaurant matches its item table. Preferences and audio output are set before openLevel, and
 * the tests then look up objects by their path below Canvas/Kitchen. The table check instead walks
 * the whole kitchen with itemSources() and judges each source with offered().
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/kitchen/KitchenItems.h"
#include "game/kitchen/TappableCookedItem.h"
#include "game/kitchen/TappableDish.h"
#include "game/kitchen/TappableIngredient.h"
#include "game/kitchen/UnlockItem.h"
#include "game/kitchen/UpdateSingleDish.h"
#include "support/LevelSceneTest.h"
#include "support/RecordingAudioOutput.h"

namespace {

using engine::GameObject;

class KitchenSceneTest : public testing_support::LevelSceneTest {
protected:
    void setUpgrade(const char* key, int level) { world.preferences()->setInt(key, level); }
    // An object under a hidden parent counts as hidden, even if it is active itself.
    bool shown(const std::string& path) {
        return object("Canvas/Kitchen/" + path).activeInHierarchy();
    }
    // Unlocked is separate from being shown: at level 2 the first portion of fries is unlocked but
    // stays hidden.
    bool unlocked(const std::string& path) {
        return testing_support::mustGet<game::UnlockItem>(world, "Canvas/Kitchen/" + path).Unlocked;
    }

    // Goes depth first, parent before children, and does not test for activity, so hidden objects
    // are visited too.
    static void forEachObject(GameObject& root, const std::function<void(GameObject&)>& visit) {
        visit(root);
        for (std::size_t i = 0; i < root.childCount(); ++i) forEachObject(root.child(i), visit);
    }

    // What each object of the kitchen puts on a plate, by item name.
    std::vector<std::pair<std::string, GameObject*>> itemSources() {
        // An item can have several sources, so a name may occur more than once.
        std::vector<std::pair<std::string, GameObject*>> sources;
        forEachObject(object("Canvas/Kitchen"), [&](GameObject& o) {
            if (auto* station = o.getComponent<game::TappableIngredient>()) {
                // A station is listed under the name of the item it hands out, not its own, so
                // DraggableItem must be set on every station.
                sources.emplace_back(station->DraggableItem->name(), &o);
            } else if (o.getComponent<game::TappableCookedItem>()) {
                sources.emplace_back(o.name(), &o);
            } else if (o.getComponent<game::UpdateSingleDish>()) {
                sources.emplace_back(testing_support::mustGet<game::TappableDish>(o).foodID, &o);
            }
        });
        return sources;
    }

    // The level lets the player use it: shown, or (food that appears when cooked) its slot
    // unlocked under a station that is shown.
    static bool offered(const GameObject& source) {
        if (source.activeInHierarchy()) return true;
        if (!source.getComponent<game::TappableCookedItem>()) return false;
        // The marker may sit on the food itself or on its direct parent; no higher ancestor is
        // searched, and without a marker the food counts as not offered.
        const GameObject* slot =
            source.getComponent<game::UnlockItem>() ? &source : source.parent();
        const auto* marker = slot->getComponent<game::UnlockItem>();
        return marker && marker->Unlocked;
    }
};

struct SetUpCase {
    int level;
    std::vector<std::string> shownPaths;
    std::vector<std::string> hiddenPaths;
};

TEST_F(KitchenSceneTest, TheDinerShowsWhatEachLevelOffers) {
    // A locker stands in for a pan that is not available: at level 1 BurgerPan1 is shown without
    // its locker, while BurgerPanLocker2 is shown and BurgerPan2 is hidden.
    const SetUpCase cases[] = {
        {1,
         {"Back/ColaCup1", "Back/BurgerStation", "Back/BurgerPan1", "Back/BurgerPanLocker2",
          "Back/BurgerPanLocker3", "Back/HotDogPanLocker1"},
         {"Back/ColaCup2", "Back/BurgerPan2", "Back/BurgerPanLocker1", "Back/HotDogSausageTap",
          "Back/HotDogPan1", "Front/HotDogBunTap", "Back/FriedTap", "Front/Tomato", "Front/Salad",
          "Front/Ketchup", "Front/Mustard", "Front/Cookie"}},
        {2,
         {"Back/HotDogSausageTap", "Back/HotDogPan1", "Front/HotDogBunTap", "Back/FriedTap",
          "Front/Cookie"},
         {"Back/HotDogPan2", "Back/HotDogPanLocker1", "Front/Tomato", "Front/Ketchup",
          "Back/FriedTapPortion1/Fries"}},
        {4, {"Front/Tomato", "Front/Salad", "Front/Ketchup", "Front/Mustard"}, {}},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        openLevel(1, c.level);
        for (const auto& path : c.shownPaths) EXPECT_TRUE(shown(path)) << path;
        for (const auto& path : c.hiddenPaths) EXPECT_FALSE(shown(path)) << path;
        // The first portion is expected locked at level 1 and unlocked at 2 and 4. The second
        // stays locked throughout, as no upgrade is set here.
        EXPECT_EQ(unlocked("Back/FriedTapPortion1/Fries"), c.level >= 2);
        EXPECT_FALSE(unlocked("Back/FriedTapPortion2/Fries"));
    }
}

TEST_F(KitchenSceneTest, PansFollowTheirOwnUpgrades) {
    // Each pan type reads its own key: level 2 shows two shrimp pans and leaves a locker on the
    // third, level 1 shows one chicken wings pan, and spring rolls have their first pan with no
    // key set.
    setUpgrade("ShrimpsPanUpgrade", 2);
    setUpgrade("ChickenWingsPanUpgrade", 1);
    openLevel(3, 3);
    EXPECT_TRUE(shown("Back/ShrimpsPan1"));
    EXPECT_TRUE(shown("Back/ShrimpsPan2"));
    EXPECT_FALSE(shown("Back/ShrimpsPan3"));
    EXPECT_TRUE(shown("Back/ShrimpsPanLocker3"));
    EXPECT_TRUE(shown("Back/ChickenWingsPan1"));
    EXPECT_FALSE(shown("Back/ChickenWingsPan2"));
    EXPECT_TRUE(shown("Back/SpringRollsPan1"));
}

// The cola fountain fills a cup in one pour; the coffee and tea machines run while they fill.
TEST_F(KitchenSceneTest, OnlyTheColaCupsPourOnce) {
    struct Drink {
        int restaurant;
        const char* cup;
        bool loops;
    };
    for (const Drink& drink : {Drink{1, "Back/ColaCup1", false}, Drink{2, "Back/CoffeeCup1", true},
                               Drink{3, "Back/TeaCup1", true}}) {
        SCOPED_TRACE(drink.cup);
        auto output = std::make_unique<testing_support::RecordingAudioOutput>();
        // Ownership moves to the world on the next line, so this reference is what still reaches
        // the recording, and only while the world keeps that output.
        const testing_support::RecordingAudioOutput& sounds = *output;
        // The output must be in place before the level opens, because the first cup starts pouring
        // without any input from the test.
        world.setAudioOutput(std::move(output));
        openLevel(drink.restaurant, 1);
        ASSERT_TRUE(shown(drink.cup));
        const auto pours = sounds.of("Sound/sound_cooking");
        // One recorded sound means it can only be the drink's, and it makes front() valid below.
        ASSERT_EQ(pours.size(), 1u) << "nothing else cooks yet";
        EXPECT_EQ(pours.front().loop, drink.loops);
    }
}

// The data checks trust that each kitchen has exactly the items of its table and offers each
// from its level on, with nothing bought.
TEST_F(KitchenSceneTest, EveryKitchenHasItsItemsFromTheirLevels) {
    for (int restaurant = 1; restaurant <= 4; ++restaurant) {
        const auto& items = game::kitchenItemsOf(restaurant);
        std::set<std::string> expected;
        for (const auto& item : items) expected.emplace(item.name);
        // Level 1 is enough for comparing names, because the walk also finds objects that are
        // still hidden. Comparing sets reports both missing and surplus items but ignores repeats.
        openLevel(restaurant, 1);
        std::set<std::string> found;
        for (const auto& [item, source] : itemSources()) found.insert(item);
        EXPECT_EQ(found, expected) << "restaurant " << restaurant;

        for (const auto& item : items) {
            SCOPED_TRACE("restaurant " + std::to_string(restaurant) + ", " +
                         std::string(item.name));
            // The level is opened again for each item at its own unlock level, and one offered
            // source of that name is enough.
            openLevel(restaurant, item.unlockLevel);
            bool any = false;
            for (const auto& [name, source] : itemSources())
                any = any || (name == item.name && offered(*source));
            EXPECT_TRUE(any) << "not offered at level " << item.unlockLevel;
        }
    }
}

}  // namespace
