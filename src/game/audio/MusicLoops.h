#pragma once

#include "engine/audio/AudioClipData.h"

namespace game {

struct MusicForm {
    float bpm;
    int beatsPerBar;
    int bars;
};

// The map: relaxed, major, a marimba and a glockenspiel over a soft pad.
inline constexpr MusicForm kMenuMusicForm{100.0f, 4, 16};
// The kitchen: upbeat four-on-the-floor with a bouncing bass and a toy-flute tune.
inline constexpr MusicForm kGameplayMusicForm{125.0f, 4, 16};

engine::AudioClipData menuMusic();
engine::AudioClipData gameplayMusic();

}  // namespace game
