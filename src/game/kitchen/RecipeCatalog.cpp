/*
 * Turns the food type words of the data files into enum values, and finds a restaurant's record by
 * the name built from its number. Both are linear searches, and a miss comes back as an empty
 * optional or a null pointer.
 */
#include "game/kitchen/RecipeCatalog.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {
namespace {

using Type = Dish::FoodType;

constexpr std::array<std::pair<Type, std::string_view>, 4> kFoodTypeNames{{
    {Type::Food, "Food"},
    {Type::Drink, "Drink"},
    {Type::CompletedFood, "CompletedFood"},
    {Type::CookieType, "CookieType"},
}};

}  // namespace

std::optional<Dish::FoodType> foodTypeNamed(std::string_view name) {
    // The match is exact, case included: "drink" finds nothing.
    const auto it = std::find_if(kFoodTypeNames.begin(), kFoodTypeNames.end(),
                                 [name](const auto& entry) { return entry.second == name; });
    if (it == kFoodTypeNames.end()) return std::nullopt;
    return it->first;
}

std::string restaurantRecordName(int number) {
    return "Restaurant" + std::to_string(number);
}

const Restaurant* findRestaurant(const std::vector<Restaurant>& restaurants, int number) {
    const std::string name = restaurantRecordName(number);
    const auto it = std::find_if(restaurants.begin(), restaurants.end(),
                                 [&](const Restaurant& r) { return r.RestaurantName == name; });
    // Points into the caller's vector, so it holds only while that vector is neither changed nor
    // destroyed.
    return it == restaurants.end() ? nullptr : &*it;
}

}  // namespace game
