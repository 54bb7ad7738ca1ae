#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// One level button of the map strip, named "Level" + its number among all levels: shows the
// level locked, playable (with the player marker) or completed with its stars, and starts it.
class LevelSelect : public engine::Component {
public:
    // The button's parts the builder makes.
    static constexpr const char* kLocker = "levelLocker";
    static constexpr const char* kText = "leveltext";
    static constexpr const char* kShine = "LevelShine";
    static constexpr const char* kStars = "stars";
    static constexpr const char* kStar = "star";
    static constexpr int kStarCount = 3;
    // "stars/star1".."stars/star3".
    static std::string starPath(int star);
    static constexpr const char* kMarkerTemplate = "Game/Avatar";
    // The marker stands this many design pixels above the button's centre.
    static constexpr float kMarkerLift = 110.0f;
    static constexpr const char* kLifeRefillPopup = "Game/LifeRefillMap";

    std::string currentLevel;   // this level's record key
    std::string previousLevel;  // the record key of the level before it
    // The restaurant the button belongs to; set by the builder (0 or 1: restaurant 1).
    int currentRestaurant = 0;
    int LevelNbr = 0;  // within the restaurant
    int UnlockedRestaurantNbr = 0;

    // The button's tap: a locked level does nothing; with a life left the level becomes the
    // current one and the pre-play popup opens, otherwise the lives refill popup.
    void startLevel();
    // Shows the level's state as the store has it when the map starts.
    void showLevelStats();

protected:
    void start() override;

private:
    void placeMarker();
    void setChildActive(const char* path, bool active);
};

}  // namespace game
