#include "game/templates/RateUsTemplate.h"

#include <string>

#include "engine/core/World.h"
#include "game/progress/GlobalFunctions.h"
#include "game/rewards/RatingPopup.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using palette::kCocoa;

using engine::GameObject;
namespace w = widgets;

// The form the dislike answer opens over the stars: a box to type in (nothing typed is kept)
// and the send button.
GameObject& makeReviewForm(GameObject& popup, RatingPopup& prompt) {
    GameObject& form =
        w::makeTitledPanel(popup, kRateUsReviewForm, {1200, 720}, "Tell us more").panel;
    engine::Label& ask =
        w::makeLabel(form, "Message", "What should we cook up better?", 42, {0, -130}, {900, 60});
    ask.setColor(kCocoa);
    ask.outlineWidth = 0.0f;
    GameObject& box = w::makeRect(form, "Box", kCocoa, {0, 20}, {860, 190}, 24).gameObject();
    w::makeRect(box, "Field", palette::kCream, {0, 0}, {848, 178}, 20);
    w::makeButton(form, kRateUsSend, "UI/button_green", "Send", {0, 230},
                  w::calls(prompt, &RatingPopup::FakeReviewAndClose));
    form.setActive(false);
    return form;
}

void buildRateUs(GameObject& popup) {
    auto& prompt = popup.addComponent<RatingPopup>();
    PopupPresenter::present(popup);
    w::makeImage(popup, "Panel", "UI/panel_popup", {0, 30}, {1160, 640});
    GameObject& ribbon =
        w::makeImage(popup, "Ribbon", "UI/ribbon", {0, -250}, {760, 150}).gameObject();
    w::makeLabel(ribbon, "Title", "Enjoying the food?", 56, {0, -13}, {560, 80});
    engine::Label& question =
        w::makeLabel(popup, "Message", "Tell us how we are doing!", 44, {0, -60}, {720, 70});
    question.setColor(kCocoa);
    question.outlineWidth = 0.0f;
    GameObject& stars = w::makeNode(popup, "Stars", {0, 60}, {700, 130});
    for (int i = 0; i < 5; ++i) {
        w::makeImage(stars, "Star" + std::to_string(i + 1), "Graphics/INGAME Top GUI/star_full",
                     {static_cast<float>(i - 2) * 130.0f, 0}, {116, 116})
            .raycastTarget = false;
    }
    w::makeButton(popup, kRateUsLater, "UI/button_blue", "Later", {-360, 230},
                  w::calls(prompt, &RatingPopup::closePopup));
    w::makeButton(popup, kRateUsDislike, "UI/button_orange", "Not really", {0, 230},
                  w::calls(prompt, &RatingPopup::hateApp));
    w::makeButton(popup, kRateUsRate, "UI/button_green", "Rate", {360, 230},
                  w::calls(prompt, &RatingPopup::rateApp));
    prompt.FakeReviewPopup = makeReviewForm(popup, prompt).handle();
}

void buildFeedbackThanks(GameObject& popup) {
    PopupPresenter::present(popup);
    GameObject& panel = w::makeTitledPanel(popup, "Panel", {760, 460}, "Thank you!").panel;
    engine::Label& text =
        w::makeLabel(panel, "Message", "We keep cooking better.", 42, {0, -20}, {640, 60});
    text.setColor(kCocoa);
    text.outlineWidth = 0.0f;
    w::makeButton(panel, "OK", "UI/button_green", "OK", {0, 140}, [handle = popup.handle()] {
        if (GameObject* self = handle.get()) {
            GlobalFunctions::playButtonClick(self->world());
            PopupPresenter::close(*self);
        }
    });
}

}  // namespace

void registerRateUsTemplate(engine::World& world) {
    world.resources().registerTemplate(kRateUsTemplate, buildRateUs);
    world.resources().registerTemplate(RatingPopup::kFeedbackThanks, buildFeedbackThanks);
}

}  // namespace game
