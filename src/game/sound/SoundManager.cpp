/*
 * Plays the game's sound effects, most of them through one shared player. The first caller of
 * instance finds or creates the manager, which adopt then publishes and keeps across scene loads;
 * awake turns away duplicates and loads both stored volumes into the SettingSoundMusic statics.
 * Named effects and paths end in playEffect on the shared player, while PlaySound and
 * PlayLoopSound use playOwnSound, which needs no manager because its players live on the target
 * object.
 */
#include "game/sound/SoundManager.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/sound/SettingSoundMusic.h"

namespace game {
namespace {

// A player PlaySound added: once finished, the next PlaySound on the object takes it again,
// so a pan that beeps all level long keeps a few players, not hundreds.
class OwnSound final : public engine::AudioSource {};

}  // namespace

// Each entry pairs a pointer to a clip field with its path, so a loader can fill the fields in a
// loop. A new clip needs its field, an entry here and a larger array size in both declaration and
// definition; an entry too few would leave a null field pointer at the end.
const std::array<SoundManager::CatalogueClip, 17> SoundManager::kCatalogue{{
    {&SoundManager::sound_tap_food, "Sound/sound_tap_food"},
    {&SoundManager::sound_button_click, "Sound/sound_button_click"},
    {&SoundManager::sound_cash, "Sound/sound_cash"},
    {&SoundManager::sound_doneDrink, "Sound/sound_doneDrink"},
    {&SoundManager::sound_RecycleBin, "Sound/sound_RecycleBin"},
    {&SoundManager::sound_meat, "Sound/sound_meat"},
    {&SoundManager::sound_cheese, "Sound/sound_cheese"},
    {&SoundManager::sound_salad, "Sound/sound_salad"},
    {&SoundManager::sound_tomato, "Sound/sound_tomato"},
    {&SoundManager::sound_materialOther, "Sound/sound_materialOther"},
    {&SoundManager::sound_iap, "Sound/sound_iap"},
    {&SoundManager::sound_buyTime, "Sound/sound_buyTime"},
    {&SoundManager::sound_clickCoin, "Sound/sound_clickCoin"},
    {&SoundManager::sound_dish, "Sound/sound_dish"},
    {&SoundManager::sound_circleTutorial, "Sound/sound_circleTutorial"},
    {&SoundManager::sound_button_play, "Sound/sound_button_play"},
    {&SoundManager::soundCollectGem, "Sound/soundCollectGem"},
}};

SoundManager* SoundManager::instance(engine::World& world) {
    if (SoundManager* live = _instance.get()) return live;
    // A manager placed in a loaded scene is preferred, so the template is instantiated only when
    // the search finds none.
    SoundManager* manager = world.findObjectOfType<SoundManager>();
    if (!manager) manager = engine::requireComponent<SoundManager>(world.instantiate(kTemplate));
    // Adopting here makes _instance valid for the next caller whether or not awake has adopted the
    // manager; a repeat sets the same handle.
    if (manager) manager->adopt();
    return manager;
}

void SoundManager::adopt() {
    _instance = handleAs<SoundManager>();
    world().dontDestroyOnLoad(gameObject());
}

void SoundManager::awake() {
    // The check against this lets a manager that instance already adopted go on and load the
    // volumes.
    if (SoundManager* live = _instance.get(); live && live != this) {
        world().destroy(gameObject());
        // Leaving before adopt keeps the duplicate from replacing the live manager's handle.
        return;
    }
    adopt();
    // Here rather than at start: the first effect may come in the frame the manager is made.
    SettingSoundMusic::volumSound = SettingSoundMusic::getSoundVolume(world());
    SettingSoundMusic::volumMusic = SettingSoundMusic::getMusicVolume(world());
}

engine::Coroutine SoundManager::PlaySoundRecycleBin() {
    co_await engine::WaitForSeconds(kRecycleBinDelaySeconds);
    // Clip and volume are read after the wait, so a slider moved during the delay still counts,
    // and the sound cuts off whatever the shared player has on by then.
    playEffect(sound_RecycleBin);
}

void SoundManager::playEffect(std::string_view clipPath) {
    playEffect(world().resources().clips().get(clipPath));
}

void SoundManager::playEffect(const Clip& clip) {
    engine::AudioSource* player = audio.get();
    if (!player) {
        engine::log().error("SoundManager: \"" + gameObject().name() + "\" has no effects player");
        return;
    }
    player->setClip(clip);
    player->loop = false;
    // The volume is set at every start, since slider moves change only the static and not this
    // player.
    player->setVolume(SettingSoundMusic::volumSound);
    player->play();
}

void SoundManager::PlaySound(engine::GameObject& target, std::string_view clipPath) {
    playOwnSound(target, clipPath, false);
}

void SoundManager::PlayLoopSound(engine::GameObject& target, std::string_view clipPath) {
    playOwnSound(target, clipPath, true);
}

// Finds an idle player among those added here or adds one, so sounds on the same object can
// overlap.
void SoundManager::playOwnSound(engine::GameObject& target, std::string_view clipPath, bool loop) {
    OwnSound* player = nullptr;
    for (OwnSound* own : target.getComponents<OwnSound>()) {
        // Looping, sounding and paused players are passed over, because taking one would cut off a
        // sound still in use. If several are idle, the last one is taken.
        if (!own->loop && !own->isPlaying() && !own->isPaused()) player = own;
    }
    // OwnSound is private to this source, so the object's other audio sources are never borrowed.
    if (!player) player = &target.addComponent<OwnSound>();
    player->setClip(clipPath);
    // Set on every use: a reused player arrives with looping off, and once it is set to loop later
    // calls pass it over.
    player->loop = loop;
    player->setVolume(SettingSoundMusic::volumSound);
    player->play();
}

}  // namespace game
