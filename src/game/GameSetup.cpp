#include "game/GameSetup.h"

#include "engine/core/World.h"
#include "game/audio/SynthesizedSounds.h"
#include "game/scenes/SceneCatalog.h"

namespace game {

void installGame(engine::World& world) {
    registerScenes(world);
    // Clips are synthesised on first use and cached, so start-up pays for none of them.
    world.resources().clips().setLoader([](std::string_view path) -> std::shared_ptr<const engine::ClipAsset> {
        auto pcm = synthesizeClip(path);
        if (!pcm) return nullptr;
        return std::make_shared<engine::ClipAsset>(engine::ClipAsset{std::string(path), std::move(*pcm)});
    });
}

}  // namespace game
