#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClipData.h"
#include "engine/audio/Instrument.h"

namespace engine {

// A note in beats from the start of the form; `midi` is ignored by the drums.
struct Note {
    float beat = 0.0f;
    float lengthBeats = 1.0f;
    int midi = 60;
    float velocity = 1.0f;
};

// Repeats of every note of a track, each `delayBeats` later and `feedback` times softer,
// alternating left and right.
struct Echo {
    int repeats = 0;
    float delayBeats = 0.75f;
    float feedback = 0.35f;
};

struct Track {
    Instrument instrument = Instrument::Pluck;
    float gain = 0.5f;
    float pan = 0.0f;
    std::vector<Note> notes;
    Echo echo;
};

// Drum-machine notation, one character per step: 'X' accent, 'x' hit, 'o' ghost note, anything
// else a rest. "x...x...x...x..." with quarter-beat steps is four on the floor.
std::vector<Note> stepPattern(std::string_view steps, float stepBeats, float startBeat,
                              int midi = 0);

// A piece of music of a fixed form (tempo, bars, beats per bar) rendered as one stereo clip that
// loops seamlessly: notes ringing past the last bar fold back into the first.
class Sequencer {
public:
    Sequencer(float bpm, int beatsPerBar, int bars);

    void addTrack(Track track);

    float secondsPerBeat() const { return 60.0f / bpm_; }
    int totalBeats() const { return beatsPerBar_ * bars_; }
    // bars × beats per bar × 60 / bpm, to the nearest sample.
    std::size_t loopFrames() const;

    AudioClipData renderLoop(float masterGain) const;

private:
    float bpm_;
    int beatsPerBar_;
    int bars_;
    std::vector<Track> tracks_;
};

}  // namespace engine
