#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/time/Coroutine.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The one effects player of the run. Every effect plays on the shared `audio` player, so a
// new one cuts off the one still sounding; only PlaySound / PlayLoopSound add players of
// their own, to the object they are given. A second manager (placed in a later scene)
// destroys itself.
class SoundManager : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::ClipAsset>;

    static constexpr const char* kTemplate = "Game/SoundManager";
    static constexpr float kRecycleBinDelaySeconds = 0.8f;

    static inline engine::Handle<SoundManager> _instance;

    // The live manager: one found in the loaded scenes, else a copy of kTemplate; kept for
    // the run. Nullptr only when the template has no manager (logged).
    static SoundManager* instance(engine::World& world);

    engine::Handle<engine::AudioSource> audio;
    Clip sound_tap_food;
    Clip sound_button_click;
    Clip sound_cash;
    Clip sound_doneDrink;
    Clip sound_RecycleBin;
    Clip sound_meat;
    Clip sound_cheese;
    Clip sound_salad;
    Clip sound_tomato;
    Clip sound_materialOther;
    Clip sound_iap;
    Clip sound_buyTime;
    Clip sound_clickCoin;
    Clip sound_dish;
    Clip sound_circleTutorial;
    Clip sound_button_play;
    Clip soundCollectGem;

    // Each clip field and the resource path the template loads into it.
    struct CatalogueClip {
        Clip SoundManager::*field;
        std::string_view path;
    };
    static const std::array<CatalogueClip, 17> kCatalogue;

    void SoundButtonClick() { playEffect(sound_button_click); }
    void SoundFoodClick() { playEffect(sound_tap_food); }
    void Sound_cash() { playEffect(sound_cash); }
    void Sound_dinkDone() { playEffect(sound_doneDrink); }
    void Sound_Cheese() { playEffect(sound_cheese); }
    void Sound_Meat() { playEffect(sound_meat); }
    void Sound_Salad() { playEffect(sound_salad); }
    void Sound_Tomato() { playEffect(sound_tomato); }
    void Sound_TapFood() { playEffect(sound_materialOther); }
    void Sound_BuyIAP() { playEffect(sound_iap); }
    void Sound_BuyTime() { playEffect(sound_buyTime); }
    void Sound_ClickCoin() { playEffect(sound_clickCoin); }
    void Sound_Dish() { playEffect(sound_dish); }
    void Sound_CircleTutorial() { playEffect(sound_circleTutorial); }
    void Sound_ButtonPlay() { playEffect(sound_button_play); }
    void Sound_CollectGem() { playEffect(soundCollectGem); }
    // The bin's sound, kRecycleBinDelaySeconds of game time on.
    void SoundRecycleBin() { startCoroutine(PlaySoundRecycleBin()); }
    engine::Coroutine PlaySoundRecycleBin();

    // Any clip by resource path on the shared player, like the operations above.
    void playEffect(std::string_view clipPath);
    // On the shared player: looping off, at the effects volume of this moment, from the
    // start. No clip, no sound.
    void playEffect(const Clip& clip);

    // A player of its own on `target` (kept there until `target` goes), playing the clip at
    // `clipPath` at the effects volume; a finished one left there by an earlier call is
    // used again.
    static void PlaySound(engine::GameObject& target, std::string_view clipPath);
    static void PlayLoopSound(engine::GameObject& target, std::string_view clipPath);

protected:
    void awake() override;

private:
    static void playOwnSound(engine::GameObject& target, std::string_view clipPath, bool loop);
    void adopt();
};

}  // namespace game
