#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClipData.h"

namespace game {

enum class ClipKind {
    Effect,         // plays once
    LoopingEffect,  // a short loop (a sizzling pan, footsteps)
    Music,          // a music loop of whole bars
};

struct SynthesizedClip {
    std::string_view path;
    ClipKind kind;
    // The length the synthesis makes, at kAudioSampleRate: runs that play nothing time a clip
    // without making it.
    std::size_t frames;
    engine::AudioClipData (*synthesize)();
};

// Every clip the game ships, by resource path ("Sound/sound_cash"). None is recorded: each is
// synthesised on request, the same bytes every time.
std::span<const SynthesizedClip> synthesizedClipCatalogue();

const std::vector<std::string>& synthesizedClipPaths();

// The clip at `path`, or nullopt when no recipe has that path.
std::optional<engine::AudioClipData> synthesizeClip(std::string_view path);

// How long the clip at `path` plays, in seconds, without making it; nullopt as above.
std::optional<double> synthesizedClipSeconds(std::string_view path);

}  // namespace game
