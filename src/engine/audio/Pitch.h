#pragma once

#include <cmath>
#include <stdexcept>
#include <string_view>

namespace engine {

// Equal temperament, A4 (MIDI 69) = 440 Hz.
inline float midiToFrequency(float midiNote) {
    return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

// "C4" = 60, "F#3" = 54, "Bb5" = 82: lets melodies be written the way musicians read them.
constexpr int midiNote(std::string_view name) {
    constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("note name must be a letter A-G followed by an octave");
    }
    int semitone = kSemitoneOfLetter[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') {
        throw std::invalid_argument("note octave must be one digit");
    }
    return (name[at] - '0' + 1) * 12 + semitone;
}

}  // namespace engine
