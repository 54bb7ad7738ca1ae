#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

// "Graphics/Restaurants/Restaurant3/front": the small picture of a restaurant's building.
std::string restaurantFrontSprite(int restaurant);
// The fronts of restaurants 2 to 4, the entries both unlock popups show.
std::vector<std::string> unlockableRestaurantFronts();

// Opened over the pre-play popup of a locked restaurant: its picture and price in coins and
// gems, and the buy button. Only restaurants 2 to 4 have a price.
class UnlockRestaurant : public engine::Component {
public:
    // Entry i is the picture of restaurant i + 2.
    std::vector<std::string> RestaurantImages;
    engine::Handle<engine::Image> RestaurantImage;
    engine::Handle<engine::Label> gemsCost;
    engine::Handle<engine::Label> coinsCost;
    int currentRestaurant = 0;
    int gemsValue = 0;
    int coinsValue = 0;

    // The buy button: pays through the wallet's one purchase rule, opens the restaurant and
    // shows the pre-play popup's buttons; short of gems or coins, the shop opens instead.
    void unlockRestaurants();
    void showRestaurantImage();
    void closePopup();

protected:
    void start() override;

private:
    bool hasPrice() const;
};

// The map's announcement of a newly open restaurant. After a win it offers to open it; once a
// restaurant was bought, it only acknowledges (the bought one is already open).
class UnlockRestaurantComplete : public engine::Component {
public:
    int RestaurantToOpen = 0;
    std::vector<std::string> RestaurantImages;
    engine::Handle<engine::Image> RestaurantImage;
    engine::Handle<engine::Label> RestaurantName;
    // Opened by OpenRestaurant: the pre-play popup of the restaurant.
    std::string PopupToShow;
    engine::Handle<engine::GameObject> btnOpenRestaurant;
    engine::Handle<engine::GameObject> btnAwesome;

    void OpenRestaurant();
    void showRestaurantImage();
    // btnAwesome: the announcement was seen.
    void closePopup();

protected:
    void start() override;
};

}  // namespace game
