#pragma once

#include "engine/audio/AudioClipData.h"

namespace game {

// Food landing on plates, the grill, the drink machine and the bin.
engine::AudioClipData tapFoodSound();
engine::AudioClipData materialOtherSound();
engine::AudioClipData cheeseSound();
engine::AudioClipData saladSound();
engine::AudioClipData tomatoSound();
engine::AudioClipData dishSound();
engine::AudioClipData meatSound();
engine::AudioClipData meatBurnSound();
engine::AudioClipData burnWarningSound();
engine::AudioClipData cookingSizzleLoop();
engine::AudioClipData cookingDoneSound();
engine::AudioClipData doneDrinkSound();
engine::AudioClipData drinkMachineFillSound();
engine::AudioClipData recycleBinSound();

}  // namespace game
