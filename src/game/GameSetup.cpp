#include "game/GameSetup.h"

#include <future>
#include <map>

#include "engine/core/World.h"
#include "game/audio/SynthesizedSounds.h"
#include "game/scenes/SceneCatalog.h"

namespace game {
namespace {

using ClipPtr = std::shared_ptr<const engine::ClipAsset>;
using Preloads = std::map<std::string, std::shared_future<std::optional<engine::AudioClipData>>, std::less<>>;

// Synthesis is pure, so each clip may be made on its own thread.
std::shared_ptr<Preloads> preloadMusic() {
    auto preloads = std::make_shared<Preloads>();
    for (const SynthesizedClip& clip : synthesizedClipCatalogue()) {
        if (clip.kind != ClipKind::Music) continue;
        std::string path(clip.path);
        (*preloads)[path] = std::async(std::launch::async, [path] { return synthesizeClip(path); }).share();
    }
    return preloads;
}

}  // namespace

void installGame(engine::World& world, SetupOptions options) {
    registerScenes(world);
    std::shared_ptr<Preloads> preloads = options.preloadMusic ? preloadMusic() : std::make_shared<Preloads>();
    // Clips are synthesised on first use and cached, so start-up pays for none of them.
    world.resources().clips().setLoader([preloads](std::string_view path) -> ClipPtr {
        auto it = preloads->find(path);
        auto pcm = it != preloads->end() ? it->second.get() : synthesizeClip(path);
        if (!pcm) return nullptr;
        return std::make_shared<engine::ClipAsset>(engine::ClipAsset{std::string(path), std::move(*pcm)});
    });
}

}  // namespace game
