#pragma once

#include "game/sound/SoundMap.h"

namespace engine {
class World;
}

namespace game {

// The world map "Map": the four worlds on one horizontal strip with the 120 level buttons on
// their road, the top bar, the first launch's redirect and the camera fit.
void buildMapScene(engine::World& world);

inline constexpr const char* kMapMusic = SoundMap::kMusic;

// Parts of the map found by path: "Canvas/ScrollView/Content/LevelsContainer/Level37".
namespace mapNames {

inline constexpr const char* scrollView = "ScrollView";
inline constexpr const char* content = "Content";
inline constexpr const char* levelsContainer = "LevelsContainer";
// "World2" and, inside the strip, its "World2Ribbon" and "World2NextWorld".
inline constexpr const char* world = "World";

}  // namespace mapNames
}  // namespace game
