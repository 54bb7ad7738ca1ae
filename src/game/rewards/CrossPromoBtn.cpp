/*
 * Counts the button's starts in the store and, by chance, opens a promotion popup from them. build
 * makes the popup and the button and links them by a handle; start decides, and showPopup raises
 * the popup and asks its promotion component for the next item.
 */
#include "game/rewards/CrossPromoBtn.h"

#include "engine/core/Lookup.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"
#include "platform/CrossPromotion.h"

namespace game {

void CrossPromoBtn::start() {
    engine::PreferenceStore& prefs = *world().preferences();
    // Counted and saved before the early return, or the count would never reach the threshold. A
    // stored 5 becomes 6, the first start that may show the popup.
    const int starts = prefs.getInt(keys::showMoreGames) + 1;
    prefs.setInt(keys::showMoreGames, starts);
    prefs.save();
    if (starts < kFirstStartShown || prefs.getInt(keys::showMoreGamesBtnClicked) > 0) return;
    if (static_cast<double>(world().random().value()) < kChance) showPopup();
}

void CrossPromoBtn::showPopup() {
    engine::GameObject* popup = CrossPopupToShow.get();
    // Without a live popup there is nothing to open, and the start passes quietly.
    if (!popup) return;
    popup->setAsLastSibling();  // over whatever the map opened since it was built
    popup->setActive(true);
    if (auto* promotion = engine::requireComponent<platform::CrossPromotion>(*popup)) {
        promotion->showNext();
    }
}

CrossPromoBtn& CrossPromoBtn::build(engine::GameObject& canvas) {
    namespace w = widgets;
    engine::GameObject& popup = w::makeNode(canvas, kPopup, {0, 0}, {1920, 1080});
    PopupPresenter::present(popup);
    engine::GameObject& panel =
        w::makeTitledPanel(popup, "Panel", {1100, 560}, "Did you know?").panel;
    engine::Label& text = w::makeLabel(panel, "Text", "", 46, {0, -30}, {940, 220});
    text.setColor(palette::kCocoa);
    text.outlineWidth = 0.0f;
    popup.addComponent<platform::CrossPromotion>().text = text.handleAs<engine::Label>();
    // The click holds a handle, not a reference, so a popup that is already gone is skipped.
    w::makeButton(panel, "Close", "UI/button_green", "OK", {0, 170}, [handle = popup.handle()] {
        if (engine::GameObject* self = handle.get()) {
            GlobalFunctions::playButtonClick(self->world());
            self->setActive(false);
        }
    });
    popup.setActive(false);
    auto& button = w::makeNode(canvas, kButton, {0, 0}, {0, 0}).addComponent<CrossPromoBtn>();
    // Needed before start runs: with an empty handle showPopup does nothing.
    button.CrossPopupToShow = popup.handle();
    return button;
}

}  // namespace game
