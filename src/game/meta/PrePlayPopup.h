#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// The map's summary of a restaurant before its next level: progress rings, bonus bars,
// statistics, and the ways on (play, kitchen upgrades, interior upgrades, close).
class PrePlayPopup : public engine::Component {
public:
    // The open popup; at most one exists at a time.
    static inline engine::Handle<PrePlayPopup> instance;

    engine::Handle<engine::GameObject> PlayBtn;
    engine::Handle<engine::GameObject> upgradeKitchenBtn;
    engine::Handle<engine::GameObject> upgradeInteriorBtn;

    // Shows the play and upgrade buttons when the restaurant is unlocked, else hides them.
    void showButtons();
};

}  // namespace game
