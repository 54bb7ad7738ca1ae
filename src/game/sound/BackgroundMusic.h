#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// Music with an on/off switch kept in the store under "enabledSound" (an int: 1 on, 0 off;
// never switched means on), with further players of the scene that follow the effects
// volume.
class BackgroundMusic : public engine::Component {
public:
    static constexpr const char* kMusic = "Sound/gameplay_music_1";
    static inline engine::Handle<BackgroundMusic> _instance;
    static BackgroundMusic* Instance() { return _instance.get(); }
    // The switch as read at start and flipped by ClickSound.
    static inline int isEnabledSound = 1;

    engine::Handle<engine::AudioSource> audioSource;
    std::vector<engine::Handle<engine::AudioSource>> audios;

    void PauseMusic();
    // Goes on from where PauseMusic left it.
    void PlayMusic();
    // Flips the switch, stores it and plays or pauses to match.
    void ClickSound();

protected:
    void start() override;

private:
    void followSwitch();
};

}  // namespace game
