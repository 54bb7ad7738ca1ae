/*
 * Uses one stored key as a gate: if the key exists the object destroys itself, otherwise the key
 * is written and the scene change runs as a coroutine.
 */
#include "game/map/InitialLoading.h"

#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"

namespace game {

void InitialLoading::start() {
    engine::World& w = world();
    engine::PreferenceStore& prefs = *w.preferences();
    if (prefs.hasKey(keys::alreadyStarted)) {
        w.destroy(gameObject());
        return;
    }
    GlobalFunctions* global = GlobalFunctions::instance.get();
    if (!global) {
        engine::log().error("InitialLoading: no GlobalFunctions to change the scene with");
        return;
    }
    // Written only after the scene changer is found, so a start that fails above leaves the gate
    // open.
    prefs.setInt(keys::alreadyStarted, 1);
    startCoroutine(global->LoadNewScene(kFirstScene));
}

}  // namespace game
