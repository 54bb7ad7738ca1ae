/*
 * Runs the sandbox's music, tap counter and pause. The keys and the application's own pause both
 * go through setPaused, which keeps the flag, time scale, overlay and music in step.
 */
#include "game/scenes/sandbox/SandboxController.h"

#include "engine/Log.h"
#include "engine/core/World.h"

namespace game::sandbox {

void SandboxController::start() {
    if (auto* m = music.get()) {
        m->setClip("Sound/menu_music");
        m->loop = true;
        m->setVolume(0.6f);
        m->play();
    }
}

void SandboxController::update() {
    if (world().input().keyDown(engine::Key::Escape) ||
        world().input().keyDown(engine::Key::Back)) {
        setPaused(!paused_);
    }
}

void SandboxController::onApplicationPause(bool paused) {
    engine::log().info(paused ? "Sandbox: application paused" : "Sandbox: application resumed");
    // Coming back does not resume by itself; the sandbox stays paused until setPaused(false) is
    // called, for instance by a key press.
    if (paused) setPaused(true);
}

void SandboxController::tapped(const std::string& what) {
    if (auto* fx = effects.get())
        fx->playOneShot(world().resources().clips().get("Sound/sound_button_click"));
    // Taps count even when the sound source or the status label is gone.
    ++taps_;
    if (auto* l = status.get())
        l->text = what + " tapped · " + std::to_string(taps_) + (taps_ == 1 ? " tap" : " taps");
}

void SandboxController::setPaused(bool paused) {
    paused_ = paused;
    world().time().setTimeScale(paused ? 0.0f : 1.0f);
    if (auto* overlay = pauseOverlay.get()) overlay->setActive(paused);
    if (auto* m = music.get()) paused ? m->pause() : m->unPause();
}

}  // namespace game::sandbox
