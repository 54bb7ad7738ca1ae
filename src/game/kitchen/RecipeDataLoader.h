#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/JsonRecordReader.h"
#include "game/kitchen/RecipeCatalog.h"

namespace game {

inline constexpr std::string_view kRecipesFile = "recipes.json";

// How messages name a dish of a restaurant entry: by its DishName once it has one
// ("restaurant 1, hotdogDish"), else by position ("restaurant 1, dish 2").
std::string dishEntryName(std::string_view restaurantEntry, const Dish& dish, std::size_t index);

// The restaurants of a recipes.json document, its field names being those of the records.
// Checks syntax, field presence and types only; DataValidator checks what the game relies on.
LoadedData<std::vector<Restaurant>> parseRecipeCatalog(std::string_view jsonText);
LoadedData<std::vector<Restaurant>> loadRecipeCatalog(const std::filesystem::path& file);

}  // namespace game
