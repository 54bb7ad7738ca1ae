#pragma once

#include <filesystem>

#include "engine/core/World.h"

namespace testing_support {

// Gives `world` the game's own sprites (their natural sizes read from assets/ once per test
// process), so scene tests see the art the game sees and a missing picture is a real error.
engine::World& useGameSprites(engine::World& world);

// Gives `world` a loader that has every picture, as a plain square: for tests of behaviour
// that name pictures of their own.
void useStandInSprites(engine::World& world);

// The game's own asset folder, as the game finds it.
std::filesystem::path gameAssetDirectory();

}  // namespace testing_support
