#pragma once

#include <cstddef>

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

// The loop's length: the whole bars, to the nearest sample.
constexpr std::size_t loopFrames(const MusicForm& form) {
    const double frames = form.bars * form.beatsPerBar * 60.0 / form.bpm * engine::kAudioSampleRate;
    return static_cast<std::size_t>(frames + 0.5);
}

engine::AudioClipData menuMusic();
engine::AudioClipData gameplayMusic();

}  // namespace game
