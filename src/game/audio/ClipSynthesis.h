#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/audio/ClipWorkers.h"
#include "engine/resources/Resources.h"
#include "game/audio/SynthesizedSounds.h"

namespace game {

// Every clip of the catalogue, synthesised on worker threads from the start so that none is
// ever made inside a frame: `firstMusic` first (the first scene's music), then the other
// music, then the effects in catalogue order. A clip is handed out at once with its length;
// its samples follow when their worker is done.
// Effects are small and asked for again and again: kept for the process. A music loop is
// megabytes and belongs to a scene: once handed out it is kept only while something holds
// it, and made again, on a worker, when a later scene asks. Music loops are made one at a
// time, so that two loops' notes are never held at once.
class ClipSynthesis {
public:
    static constexpr unsigned kWorkers = 3;

    explicit ClipSynthesis(std::string_view firstMusic, unsigned workers = kWorkers);

    // Nullptr for a path no recipe has.
    std::shared_ptr<const engine::ClipAsset> clip(std::string_view path);

private:
    std::shared_ptr<const engine::ClipAsset> submit(const SynthesizedClip& recipe);

    struct Music {
        const SynthesizedClip* recipe;
        std::shared_ptr<const engine::ClipAsset> unclaimed;  // made ahead, not yet asked for
        std::weak_ptr<const engine::ClipAsset> claimed;
    };
    std::map<std::string, std::shared_ptr<const engine::ClipAsset>, std::less<>> effects_;
    std::map<std::string, Music, std::less<>> music_;
    std::mutex musicLane_;         // held while a worker makes a music loop
    engine::ClipWorkers workers_;  // last: it goes first, before the clips it fills
};

}  // namespace game
