#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 44100;

// A finished clip as the mixer plays it: 16-bit PCM, channels interleaved.
struct AudioClipData {
    int sampleRate = kAudioSampleRate;
    int channels = 1;
    std::vector<std::int16_t> samples;

    std::size_t frameCount() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double durationSeconds() const {
        return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0;
    }
};

}  // namespace engine
