#include "game/audio/ClipSynthesis.h"

#include <vector>

#include "game/audio/SynthesizedSounds.h"

namespace game {
namespace {

std::vector<const SynthesizedClip*> synthesisOrder(std::string_view firstMusic) {
    std::vector<const SynthesizedClip*> order;
    const auto add = [&](auto keep) {
        for (const SynthesizedClip& clip : synthesizedClipCatalogue())
            if (keep(clip)) order.push_back(&clip);
    };
    add([&](const SynthesizedClip& c) { return c.path == firstMusic; });
    add([&](const SynthesizedClip& c) {
        return c.kind == ClipKind::Music && c.path != firstMusic;
    });
    add([&](const SynthesizedClip& c) {
        return c.kind != ClipKind::Music && c.path != firstMusic;
    });
    return order;
}

}  // namespace

ClipSynthesis::ClipSynthesis(std::string_view firstMusic, unsigned workers) : workers_(workers) {
    for (const SynthesizedClip* recipe : synthesisOrder(firstMusic)) {
        auto clip = std::make_shared<engine::ClipAsset>();
        clip->path = recipe->path;
        clip->seconds = static_cast<double>(recipe->frames) / engine::kAudioSampleRate;
        clip->samples = workers_.submit(recipe->synthesize);
        clips_.emplace(clip->path, std::move(clip));
    }
}

std::shared_ptr<const engine::ClipAsset> ClipSynthesis::clip(std::string_view path) const {
    const auto it = clips_.find(path);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace game
