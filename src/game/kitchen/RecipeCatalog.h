#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The recipe catalogue, authored in data/recipes.json: per restaurant, the dishes a plate can
// become, each a ladder of steps whose stages show the plate after each added item.

// What a plate looks like after one more item.
struct ItemStage {
    // The item that leads here, or that item's name followed by the plate's previous
    // combination when the stage depends on what came before ("TomatoMeat": tomato on meat).
    std::string comboName{};
    std::string stageImage{};  // sprite path of the plate at this stage

    bool operator==(const ItemStage&) const = default;
};

// One step of a recipe: the plates that hold `levelNumber` items.
struct Levels {
    int levelNumber = 0;  // from 1: the number of items added so far
    int levelCoins = 0;   // what a dish at this step pays
    std::vector<ItemStage> FoodStages{};

    bool operator==(const Levels&) const = default;
};

struct Dish {
    // Drink: its cup refills after serving and keeps its own picture. CookieType: a small
    // side order, never drawn into a regular order. Food and CompletedFood are eaten.
    enum class FoodType { Food = 0, Drink = 1, CompletedFood = 2, CookieType = 3 };

    std::string DishName{};  // equal to the foodID of the plates that make it
    FoodType foodType = FoodType::Food;
    std::vector<Levels> LevelsNumber{};  // entry i is step i + 1

    bool operator==(const Dish&) const = default;
};

struct Restaurant {
    std::string RestaurantName{};  // "Restaurant1" to "Restaurant4"
    std::vector<Dish> dish{};

    bool operator==(const Restaurant&) const = default;
};

// The food type data files call `name` ("Food", "Drink", "CompletedFood", "CookieType").
std::optional<Dish::FoodType> foodTypeNamed(std::string_view name);

// The catalogue's name of restaurant `number` (from 1): "Restaurant2".
std::string restaurantRecordName(int number);
// The record of restaurant `number` (from 1), looked up by name; nullptr when there is none.
const Restaurant* findRestaurant(const std::vector<Restaurant>& restaurants, int number);

}  // namespace game
