/*
 * Queues the catalogue's clips on the workers at construction and hands them out by path. Effects
 * and music are filed in separate maps, since clip() returns the same effect each time but lets
 * music expire. Both the first making of a clip and any remaking go through submit().
 */
#include "game/audio/ClipSynthesis.h"

#include <vector>

namespace game {
namespace {

// The three passes keep catalogue order within each group, and leaving firstMusic out of the later
// two keeps it from being queued twice. The pointers lead into the catalogue, which has to stay in
// place.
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
        if (recipe->kind == ClipKind::Music) {
            music_.emplace(recipe->path, Music{recipe, submit(*recipe), {}});
        } else {
            effects_.emplace(recipe->path, submit(*recipe));
        }
    }
}

std::shared_ptr<const engine::ClipAsset> ClipSynthesis::submit(const SynthesizedClip& recipe) {
    auto clip = std::make_shared<engine::ClipAsset>();
    clip->path = recipe.path;
    // Taken from the recipe's frame count, so the length is known before any sample is made.
    clip->seconds = static_cast<double>(recipe.frames) / engine::kAudioSampleRate;
    if (recipe.kind == ClipKind::Music) {
        clip->samples = workers_.submit([this, make = recipe.synthesize] {
            std::lock_guard lane(musicLane_);
            return make();
        });
    } else {
        clip->samples = workers_.submit(recipe.synthesize);
    }
    return clip;
}

std::shared_ptr<const engine::ClipAsset> ClipSynthesis::clip(std::string_view path) {
    if (const auto effect = effects_.find(path); effect != effects_.end()) return effect->second;
    const auto it = music_.find(path);
    if (it == music_.end()) return nullptr;
    Music& music = it->second;
    // The first request moves the ready-made clip out, so this class no longer keeps it alive.
    // Later requests share that clip while someone holds it, and otherwise submit a new one.
    std::shared_ptr<const engine::ClipAsset> held =
        music.unclaimed ? std::move(music.unclaimed) : music.claimed.lock();
    if (!held) held = submit(*music.recipe);
    music.claimed = held;
    return held;
}

}  // namespace game
