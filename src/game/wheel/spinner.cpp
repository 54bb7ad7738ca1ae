/*
 * Turns the wheel one step per physics update and handles the moment it stops. start draws the
 * first reducer; Reset restarts the motion with a fresh one and marks the spin as paid. While the
 * motion runs, fixedUpdate rotates the transform; at rest, each step goes to handleStop, where
 * isStoped keeps the needle from being asked twice for one spin.
 */
#include "game/wheel/spinner.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/wheel/needle.h"

namespace game {

void spinner::start() {
    if (auto* source = engine::requireComponent<engine::AudioSource>(gameObject())) {
        audioSource = source->handleAs<engine::AudioSource>();
    }
    motion.reducer = world().random().range(SpinMotion::kMinReducer, SpinMotion::kMaxReducer);
}

void spinner::fixedUpdate() {
    if (motion.turning()) {
        engine::AudioSource* sound = audioSource.get();
        // At speed 4 the pitch is 2; from 7 up it is left as it was.
        if (sound && motion.multiplier < kPitchFollowsBelow)
            sound->pitch = motion.multiplier * 0.5f;
        // Kept within one turn, so that long runs lose no precision.
        transform().setLocalRotation(
            std::fmod(transform().localRotation() + motion.multiplier, 360.0f));
    } else {
        handleStop();
    }
    motion.updateSpeed();
}

void spinner::handleStop() {
    if (buyBtn.get()) showButtons(true);
    // isStoped begins as true, so a spin that did not come from Reset ends without asking the
    // needle.
    if (!isStoped) {
        engine::GameObject* holder = needleObj.get();
        if (!holder) {
            engine::log().error("The fortune wheel " + engine::pathOf(gameObject()) +
                                " has no needle");
        } else if (auto* pointer = engine::requireComponent<needle>(*holder)) {
            pointer->checkNeedlePosition();
        }
    }
    isStoped = true;
    if (engine::AudioSource* sound = audioSource.get()) sound->stop();
}

void spinner::Reset() {
    motion.restart(world().random().range(SpinMotion::kMinReducer, SpinMotion::kMaxReducer));
    paid = true;
    isStoped = false;
    // A restart within the 0.1 s wait drops the earlier countdown, so the buttons go 0.1 s after
    // the latest start.
    stopCoroutine(hideButtons_);
    hideButtons_ = startCoroutine(WaitAndHideBtn(kHideButtonsSeconds));
    if (engine::AudioSource* sound = audioSource.get()) sound->play();
}

engine::Coroutine spinner::WaitAndHideBtn(float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    if (buyBtn.get()) showButtons(false);
}

void spinner::showButtons(bool shown) {
    for (const auto& button : {buyBtn, closeBtn}) {
        engine::GameObject* object = button.get();
        // handleStop asks for this on each step at rest, so objects already in the wanted state
        // are skipped.
        if (object && object->activeSelf() != shown) object->setActive(shown);
    }
}

}  // namespace game
