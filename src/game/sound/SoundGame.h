#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// A level's music: the stored music volume is taken at the scene's start, and the music
// goes on under the pause popup.
class SoundGame : public engine::Component {
public:
    static constexpr const char* kMusic = "Sound/gameplay_music_1";
    static inline engine::Handle<SoundGame> instance;

    engine::Handle<engine::AudioSource> MapMusic;

protected:
    void start() override;
    void update() override;
};

}  // namespace game
