#pragma once

#include "engine/audio/AudioClipData.h"

namespace game {

// Buttons, coins, gems, purchases and the level's end: bright and short, so they read over the
// music without masking it.
engine::AudioClipData buttonClickSound();
engine::AudioClipData buttonPlaySound();
engine::AudioClipData clickCoinSound();
engine::AudioClipData cashSound();
engine::AudioClipData collectGemSound();
engine::AudioClipData purchaseFanfareSound();
engine::AudioClipData buyTimeSound();
engine::AudioClipData circleTutorialSound();
engine::AudioClipData levelWonJingle();
engine::AudioClipData levelLostJingle();

}  // namespace game
