/*
 * Assembles the waiting screen on one 1920 by 1080 canvas. The shared loading look goes in first,
 * then the native ad's panel and the screen's own ad component, and finally the hold component is
 * given handles to the slider and the label.
 */
#include "game/scenes/LoadScreenScene.h"

#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/ads/LoadingScreenAd.h"
#include "game/ads/NativeAdLoading.h"
#include "game/core/SceneNames.h"
#include "game/progress/GlobalFunctions.h"
#include "game/scenes/loadscreen/LoadingScreenHold.h"
#include "game/templates/LoadingTemplates.h"

namespace game {

void buildLoadScreenScene(engine::World& world) {
    engine::GameObject& canvas = world.createObject(names::canvas);
    canvas.setTag(names::canvas);
    canvas.transform().setSize({engine::space::pixels(1920), engine::space::pixels(1080)});
    buildLoadingLook(canvas);
    // Under the card, clear of the bar and the tip.
    NativeAdScreen::buildPanel(canvas, canvas.addComponent<NativeAdLoading>(), {0, 464});
    canvas.addComponent<LoadingScreenAd>();

    auto& hold = canvas.addComponent<LoadingScreenHold>();
    // Looked up by name, so the loading look has to be in place by now; a part that isn't found
    // leaves its handle unset.
    if (auto* bar = engine::require<engine::Slider>(canvas, GlobalFunctions::kLoadingSlider)) {
        hold.bar = bar->handleAs<engine::Slider>();
    }
    if (auto* tip = engine::require<engine::Label>(canvas, GlobalFunctions::kLoadingText)) {
        hold.tip = tip->handleAs<engine::Label>();
    }
}

}  // namespace game
