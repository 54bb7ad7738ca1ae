#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/ClipWorkers.h"
#include "engine/resources/Resources.h"

namespace game {

// Every clip of the catalogue, synthesised on worker threads from the start so that none is
// ever made inside a frame: `firstMusic` first (the first scene's music), then the other
// music, then the effects in catalogue order. A clip is handed out at once with its length;
// its samples follow when their worker is done.
class ClipSynthesis {
public:
    static constexpr unsigned kWorkers = 3;

    explicit ClipSynthesis(std::string_view firstMusic, unsigned workers = kWorkers);

    // Nullptr for a path no recipe has.
    std::shared_ptr<const engine::ClipAsset> clip(std::string_view path) const;

private:
    std::map<std::string, std::shared_ptr<const engine::ClipAsset>, std::less<>> clips_;
    engine::ClipWorkers workers_;  // last: it goes first, before the clips it fills
};

}  // namespace game
