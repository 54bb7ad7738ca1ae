#pragma once

#include "engine/audio/AudioClipData.h"

namespace game {

// The customers' voices: cartoon babble rather than words, so no language is needed.
engine::AudioClipData footstepsLoop();
engine::AudioClipData helloSound();
engine::AudioClipData eatFoodSound();
engine::AudioClipData drinkSound();
engine::AudioClipData angrySound();

}  // namespace game
