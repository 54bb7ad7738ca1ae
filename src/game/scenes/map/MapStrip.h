#pragma once

namespace engine {
class GameObject;
}

namespace game::mapStrip {

// The worlds' backgrounds, each with its title ribbon and its next-world signpost, on the
// strip `content`.
void buildWorlds(engine::GameObject& content);

// The 120 level buttons "Level1".."Level120" on the road, under `container`.
void buildLevelButtons(engine::GameObject& container);

}  // namespace game::mapStrip
