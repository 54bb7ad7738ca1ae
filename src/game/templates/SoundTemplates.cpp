#include "game/templates/SoundTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

void buildSoundManager(engine::GameObject& root) {
    auto& player = root.addComponent<engine::AudioSource>();
    auto& manager = root.addComponent<SoundManager>();
    manager.audio = player.handleAs<engine::AudioSource>();
    for (const SoundManager::CatalogueClip& clip : SoundManager::kCatalogue) {
        manager.*clip.field = root.world().resources().clips().get(clip.path);
    }
}

}  // namespace

void registerSoundTemplates(engine::World& world) {
    world.resources().registerTemplate(SoundManager::kTemplate, buildSoundManager);
}

}  // namespace game
