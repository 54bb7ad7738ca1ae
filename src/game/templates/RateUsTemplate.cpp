/*
 * Puts together the rating prompt's widget tree and registers the builder under kRateUsTemplate.
 * Both buttons get their handler from closes(), which plays the click sound, stores the answer if
 * told to and closes the popup.
 */
#include "game/templates/RateUsTemplate.h"

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using palette::kCocoa;

using engine::GameObject;
namespace w = widgets;

// Closes the prompt after the click; `answered` also records the rating.
std::function<void()> closes(GameObject& popup, bool answered) {
    // The handler holds a handle rather than a reference, so a click that arrives after the popup
    // is gone does nothing. The world is taken from the popup at click time for the same reason.
    return [popup = popup.handle(), answered] {
        GameObject* self = popup.get();
        if (!self) return;
        engine::World& world = self->world();
        GlobalFunctions::playButtonClick(world);
        if (answered) world.preferences()->setInt(keys::rating, 1);
        PopupPresenter::close(*self);
    };
}

void buildRateUs(GameObject& popup) {
    PopupPresenter::present(popup);
    w::makeImage(popup, "Panel", "UI/panel_popup", {0, 30}, {900, 640});
    GameObject& ribbon =
        w::makeImage(popup, "Ribbon", "UI/ribbon", {0, -250}, {760, 150}).gameObject();
    w::makeLabel(ribbon, "Title", "Enjoying the food?", 56, {0, -13}, {560, 80});
    engine::Label& question =
        w::makeLabel(popup, "Message", "Tell us how we are doing!", 44, {0, -60}, {720, 70});
    question.setColor(kCocoa);
    question.outlineWidth = 0.0f;
    GameObject& stars = w::makeNode(popup, "Stars", {0, 60}, {700, 130});
    // Subtracting 2 centres the five stars on their node: x runs -260, -130, 0, 130, 260. They are
    // plain pictures, so they are kept out of raycasts.
    for (int i = 0; i < 5; ++i) {
        w::makeImage(stars, "Star" + std::to_string(i + 1), "Graphics/INGAME Top GUI/star_full",
                     {static_cast<float>(i - 2) * 130.0f, 0}, {116, 116})
            .raycastTarget = false;
    }
    w::makeButton(popup, kRateUsLater, "UI/button_orange", "Later", {-200, 230},
                  closes(popup, false));
    w::makeButton(popup, kRateUsRate, "UI/button_green", "Rate", {200, 230}, closes(popup, true));
}

}  // namespace

void registerRateUsTemplate(engine::World& world) {
    world.resources().registerTemplate(kRateUsTemplate, buildRateUs);
}

}  // namespace game
