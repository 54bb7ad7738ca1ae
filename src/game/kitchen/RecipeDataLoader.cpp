/*
 * Builds the recipe records from JSON text from the top down: document, restaurants, dishes,
 * steps, stages. Each level wraps its JSON value in its own reader and passes its entry name down,
 * so a message can say where in the file a problem lies. Problems go into one error list shared by
 * all levels, and reading goes on with a default value in place of a bad one. A caller must
 * therefore look at the errors before relying on the data.
 */
#include "game/kitchen/RecipeDataLoader.h"

namespace game {
namespace {

std::string inFile(std::string_view entry) {
    return entryContext(kRecipesFile, entry);
}

ItemStage readStage(const nlohmann::json& value, const std::string& entry,
                    std::vector<std::string>& errors) {
    JsonRecordReader reader(value, inFile(entry), errors);
    ItemStage stage;
    stage.comboName = reader.text("comboName");
    stage.stageImage = reader.text("stageImage");
    // The reader is handed no list of known fields, so this call stays after the reads that name
    // them.
    reader.rejectUnknownFields();
    return stage;
}

Levels readStep(const nlohmann::json& value, const std::string& entry,
                std::vector<std::string>& errors) {
    JsonRecordReader reader(value, inFile(entry), errors);
    Levels step;
    // Taken as written: it is not compared with the step's position in the array.
    step.levelNumber = reader.integer("levelNumber");
    step.levelCoins = reader.integer("levelCoins");
    const auto& stages = reader.array("FoodStages");
    for (std::size_t i = 0; i < stages.size(); ++i) {
        step.FoodStages.push_back(readStage(stages[i], entryName(entry, "stage", i), errors));
    }
    reader.rejectUnknownFields();
    return step;
}

Dish::FoodType readFoodType(JsonRecordReader& reader, const std::string& entry,
                            std::vector<std::string>& errors) {
    // A longer list after the read means the reader has already reported the field. If it held 3
    // errors before and 4 after, the function returns here, so the empty name does not cause a
    // second message.
    const std::size_t reported = errors.size();
    const std::string name = reader.text("foodType");
    if (errors.size() > reported) return Dish::FoodType::Food;  // missing or not a string
    if (const auto type = foodTypeNamed(name)) return *type;
    errors.push_back(inFile(entry) + ": foodType " + quotedValue(name) +
                     " must be Food, Drink, CompletedFood or CookieType");
    return Dish::FoodType::Food;
}

// The dish's name when it has one, so that every message about the dish can use it.
std::string namedDish(const nlohmann::json& value) {
    if (!value.is_object()) return {};
    const auto it = value.find("DishName");
    return it != value.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

Dish readDish(const nlohmann::json& value, const std::string& restaurant, std::size_t index,
              std::vector<std::string>& errors) {
    Dish dish;
    // The reader needs the entry name for its messages before it can read anything, so the name is
    // fetched quietly first. The read through the reader below then reports a DishName that is
    // missing or not a string.
    dish.DishName = namedDish(value);
    const std::string entry = dishEntryName(restaurant, dish, index);
    JsonRecordReader reader(value, inFile(entry), errors);
    dish.DishName = reader.text("DishName");
    dish.foodType = readFoodType(reader, entry, errors);
    const auto& steps = reader.array("LevelsNumber");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        dish.LevelsNumber.push_back(readStep(steps[i], entryName(entry, "step", i), errors));
    }
    reader.rejectUnknownFields();
    return dish;
}

Restaurant readRestaurant(const nlohmann::json& value, const std::string& entry,
                          std::vector<std::string>& errors) {
    JsonRecordReader reader(value, inFile(entry), errors);
    Restaurant restaurant;
    restaurant.RestaurantName = reader.text("RestaurantName");
    const auto& dishes = reader.array("dish");
    for (std::size_t i = 0; i < dishes.size(); ++i) {
        restaurant.dish.push_back(readDish(dishes[i], entry, i, errors));
    }
    reader.rejectUnknownFields();
    return restaurant;
}

}  // namespace

std::string dishEntryName(std::string_view restaurantEntry, const Dish& dish, std::size_t index) {
    // An empty name also covers a value that is not an object, since namedDish gives an empty
    // string for it.
    if (dish.DishName.empty()) return entryName(restaurantEntry, "dish", index);
    return std::string(restaurantEntry) + ", " + shortenedText(dish.DishName);
}

LoadedData<std::vector<Restaurant>> parseRecipeCatalog(std::string_view jsonText) {
    LoadedData<std::vector<Restaurant>> loaded;
    const auto document = parseJsonDocument(jsonText, kRecipesFile, loaded.errors);
    // Text that does not parse gives no restaurants, only errors.
    if (!document) return loaded;
    JsonRecordReader reader(*document, std::string(kRecipesFile), loaded.errors);
    const auto& restaurants = reader.array("Restaurants");
    // Restaurants go by position in messages even when they have a RestaurantName; the empty first
    // argument is there because no entry encloses them.
    for (std::size_t i = 0; i < restaurants.size(); ++i) {
        loaded.data.push_back(
            readRestaurant(restaurants[i], entryName("", "restaurant", i), loaded.errors));
    }
    reader.rejectUnknownFields();
    return loaded;
}

LoadedData<std::vector<Restaurant>> loadRecipeCatalog(const std::filesystem::path& file) {
    LoadedData<std::vector<Restaurant>> loaded;
    const auto text = readDataFile(file, loaded.errors);
    // When the file cannot be read, the result has no restaurants and carries what readDataFile
    // reported.
    return text ? parseRecipeCatalog(*text) : loaded;
}

}  // namespace game
