#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// The map's music, at the stored music volume from the scene's start.
class SoundMap : public engine::Component {
public:
    static constexpr const char* kMusic = "Sound/menu_music";
    static inline engine::Handle<SoundMap> instance;

    engine::Handle<engine::AudioSource> MapMusic;

protected:
    void start() override;
};

}  // namespace game
