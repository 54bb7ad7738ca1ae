#pragma once

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The loading look shared by the overlay "Game/Loading" and the waiting screen "LoadScreen":
// the diner behind a shade, a card with the title, the four restaurants' dishes bobbing, the
// bar GlobalFunctions::kLoadingSlider and the tip GlobalFunctions::kLoadingText. It covers
// the screen and keeps taps from what lies under it.
void buildLoadingLook(engine::GameObject& parent);

// One of the loading tips, drawn uniformly.
std::string pickLoadingTip(engine::World& world);

void registerLoadingTemplates(engine::World& world);

}  // namespace game
