#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"

namespace engine {
class World;
}

namespace game {

// The settings popup's two volume sliders, and the two volumes every player reads. The
// sliders show the stored volumes when the popup starts; only moving them stores anything.
class SettingSoundMusic : public engine::Component {
public:
    // The effects and music volumes, 0 to 1: reloaded from the store whenever the effects
    // manager starts, changed by the sliders.
    static inline float volumSound = 1.0f;
    static inline float volumMusic = 1.0f;
    static float getSoundVolume(engine::World& world);
    static float getMusicVolume(engine::World& world);

    engine::Handle<engine::Slider> sliderSound;
    engine::Handle<engine::Slider> sliderMusic;

    // Later effects take the new volume, the one sounding keeps its own; so do the
    // background music's further players.
    void SliderSound();
    // The map's and the background music take it at once; the level music at its next start.
    void SliderMusic();

protected:
    void start() override;
};

}  // namespace game
