/*
 * Turns step strings and tracks of notes into one stereo loop. renderLoop() works in two stages:
 * place() fetches sounds through a NoteCache and lists each note and echo with its start frame,
 * gain and pan, then mixInWindows() adds that list into one window after another and appends each
 * to the clip. The placements only view samples that the cache owns, so the cache has to outlive
 * the mixing.
 */
#include "engine/audio/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>
#include <tuple>

#include "engine/audio/MixBuffer.h"
#include "engine/audio/Pitch.h"

namespace engine {
namespace {

float stepVelocity(char step) {
    switch (step) {
        case 'X':
            return 1.0f;
        case 'x':
            return 0.75f;
        case 'o':
            return 0.4f;
        default:
            return 0.0f;
    }
}

// Songs repeat the same few notes many times: each distinct note is synthesised once and the
// copies are mixed in at their velocities.
class NoteCache {
public:
    explicit NoteCache(float secondsPerBeat) : secondsPerBeat_(secondsPerBeat) {}

    // The reference stays valid while later notes are added, because std::map never moves its
    // elements. place() relies on this when it keeps spans into the cached sounds.
    const std::vector<float>& get(Instrument instrument, const Note& note) {
        // A struck note sounds the same whatever its written length.
        const float gateBeats = isHeld(instrument) ? note.lengthBeats : 0.0f;
        // Beats are enough here because the tempo is fixed for the life of the cache. Velocity is
        // left out, as it is applied later as gain; whatever else changes the synthesised samples
        // has to be part of this key.
        const auto key = std::make_tuple(instrument, note.midi, gateBeats);
        auto it = cache_.find(key);
        if (it == cache_.end()) {
            it = cache_
                     .emplace(key, renderInstrument(instrument,
                                                    midiToFrequency(static_cast<float>(note.midi)),
                                                    gateBeats * secondsPerBeat_))
                     .first;
        }
        return it->second;
    }

private:
    float secondsPerBeat_;
    std::map<std::tuple<Instrument, int, float>, std::vector<float>> cache_;
};

// One sound of the song at its place in the loop.
struct Placement {
    std::span<const float> sound;
    std::ptrdiff_t startFrame;
    float gain;
    float pan;
};

// Every note and echo of the tracks, in the order they are mixed.
std::vector<Placement> place(const std::vector<Track>& tracks, float secondsPerBeat,
                             NoteCache& cache) {
    const double framesPerBeat = static_cast<double>(secondsPerBeat) * kAudioSampleRate;
    // Each start is rounded from its absolute beat rather than added up from note to note, so
    // rounding errors do not pile up along the song.
    auto frameOf = [&](float beat) {
        return static_cast<std::ptrdiff_t>(std::llround(static_cast<double>(beat) * framesPerBeat));
    };
    std::vector<Placement> placements;
    for (const Track& track : tracks) {
        for (const Note& note : track.notes) {
            const std::vector<float>& sound = cache.get(track.instrument, note);
            const float gain = track.gain * note.velocity;
            placements.push_back({sound, frameOf(note.beat), gain, track.pan});
            // With a gain of 0.5, a feedback of 0.35 and a delay of 0.75, a note on beat 4 repeats
            // at beat 4.75 with gain 0.175 and at 5.5 with about 0.061.
            float echoGain = gain;
            for (int repeat = 1; repeat <= track.echo.repeats; ++repeat) {
                echoGain *= track.echo.feedback;
                // Odd repeats go left and even ones right, whatever the pan of the track.
                const float side = repeat % 2 == 1 ? -0.5f : 0.5f;
                placements.push_back(
                    {sound, frameOf(note.beat + track.echo.delayBeats * static_cast<float>(repeat)),
                     echoGain, side});
            }
        }
    }
    return placements;
}

// A whole loop as floats is several times the clip it makes: it is mixed a window at a time
// straight into the clip.
AudioClipData mixInWindows(const std::vector<Placement>& placements, std::size_t loopFrames,
                           float masterGain) {
    constexpr std::size_t kWindowFrames = 8192;
    AudioClipData clip;
    clip.channels = 2;
    clip.samples.reserve(loopFrames * 2);
    for (std::size_t first = 0; first < loopFrames; first += kWindowFrames) {
        // The last window takes what is left: 20000 frames are mixed as 8192, 8192 and 3616.
        MixBuffer window = MixBuffer::loopWindow(loopFrames, first,
                                                 std::min(kWindowFrames, loopFrames - first), 2);
        for (const Placement& placed : placements) {
            window.mixAtFrame(placed.sound, placed.startFrame, placed.gain, placed.pan);
        }
        // The limiter bends each sample on its own, with no memory of earlier ones, so a window
        // edge leaves no mark in the clip.
        window.appendTo(clip, masterGain);
    }
    return clip;
}

}  // namespace

// A rest adds no note but still takes up its step: "x..o" with steps of 0.25 from beat 4 gives a
// note at 4 with velocity 0.75 and one at 4.75 with 0.4.
std::vector<Note> stepPattern(std::string_view steps, float stepBeats, float startBeat, int midi) {
    std::vector<Note> notes;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const float velocity = stepVelocity(steps[i]);
        if (velocity > 0.0f) {
            notes.push_back(
                {startBeat + static_cast<float>(i) * stepBeats, stepBeats, midi, velocity});
        }
    }
    return notes;
}

Sequencer::Sequencer(float bpm, int beatsPerBar, int bars)
    : bpm_(bpm), beatsPerBar_(beatsPerBar), bars_(bars) {
    if (bpm <= 0.0f || beatsPerBar <= 0 || bars <= 0) {
        throw std::invalid_argument("a Sequencer needs a positive tempo, beats per bar and bars");
    }
}

void Sequencer::addTrack(Track track) {
    tracks_.push_back(std::move(track));
}

std::size_t Sequencer::loopFrames() const {
    // Worked in double straight from the tempo, not from the float secondsPerBeat(): 16 beats at
    // 120 bpm are 8 seconds.
    const double seconds = static_cast<double>(totalBeats()) * 60.0 / static_cast<double>(bpm_);
    return static_cast<std::size_t>(std::llround(seconds * kAudioSampleRate));
}

AudioClipData Sequencer::renderLoop(float masterGain) const {
    NoteCache cache(secondsPerBeat());
    return mixInWindows(place(tracks_, secondsPerBeat(), cache), loopFrames(), masterGain);
}

}  // namespace engine
