/*
 * Plays a popup's entrance and exit as unscaled-time tweens on the popup object, with a phase
 * recording which one is running. Enabling the object starts the opening, which ends in the shown
 * phase; closing replaces whatever tween is running and destroys the popup at its end. Both tweens
 * draw their frames through one helper that sets the popup's scale and its backdrop together.
 * Hiding the object and enabling it again replays the opening.
 */
#include "game/ui/PopupPresenter.h"

#include <algorithm>

#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/Palette.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

// Below this the popup counts as gone: the backdrop's counter-scale must stay finite.
constexpr float kSmallestScale = 0.01f;

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

PopupPresenter& PopupPresenter::present(engine::GameObject& popup) {
    // The backdrop is made before the presenter, which looks it up by name to learn its alpha.
    widgets::makeRect(popup, kBackdrop, palette::kShade, {0, 0}, engine::space::kCoverSize);
    return popup.addComponent<PopupPresenter>();
}

void PopupPresenter::awake() {
    // The backdrop is optional: a popup that covers the screen itself has none.
    if (const engine::GameObject* backdrop = gameObject().find(kBackdrop)) {
        if (const auto* rect = backdrop->getComponent<engine::ColorRect>()) {
            // Kept because showAt overwrites the colour's alpha: with 0.6 here, a shade of 0.5
            // gives 0.3.
            backdropAlpha_ = rect->color().a;
        }
    }
}

void PopupPresenter::onEnable() {
    engine::TweenManager& tweens = world().tweens();
    // A tween left from an earlier showing would write the same scale and backdrop as the new one.
    tweens.cancel(gameObject());
    letTapsThrough(false);
    phase_ = Phase::Opening;
    showAt(startScale, 0.0f);
    // The callbacks hold a handle and check it on each call, since the popup may be destroyed
    // while the tween runs.
    const auto self = handleAs<PopupPresenter>();
    const engine::Ease ease = openEase;
    const float from = startScale;
    tweens
        .value(&gameObject(), 0.0f, 1.0f, openSeconds,
               [self, ease, from](float t) {
                   if (PopupPresenter* p = self.get()) {
                       // OutBack passes 1 before settling, so the popup briefly exceeds its own
                       // size; the shade follows plain t and doesn't overshoot.
                       p->showAt(lerp(from, 1.0f, engine::ease(ease, t)), t);
                   }
               })
        .setUnscaledTime()
        .setOnComplete([self] {
            if (PopupPresenter* p = self.get()) {
                p->showAt(1.0f, 1.0f);
                p->phase_ = Phase::Shown;
            }
        });
}

void PopupPresenter::close() {
    // A repeated call would otherwise restart the shrink and put off the destruction.
    if (phase_ == Phase::Closing) return;
    phase_ = Phase::Closing;
    letTapsThrough(true);
    engine::TweenManager& tweens = world().tweens();
    tweens.cancel(gameObject());
    const auto self = handleAs<PopupPresenter>();
    // Starting from the present scale keeps a popup closed halfway through its opening from
    // jumping to full size first.
    const float from = transform().localScale().x;
    const float to = startScale;
    tweens
        .value(&gameObject(), 0.0f, 1.0f, kCloseSeconds,
               [self, from, to](float t) {
                   PopupPresenter* p = self.get();
                   if (!p) return;
                   p->showAt(lerp(from, to, engine::ease(engine::Ease::InBack, t)), 1.0f - t);
                   if (auto* group = p->gameObject().getComponent<engine::CanvasGroup>()) {
                       group->alpha = 1.0f - t;
                   }
               })
        .setUnscaledTime()
        .setOnComplete([self] {
            if (PopupPresenter* p = self.get()) p->world().destroy(p->gameObject());
        });
}

void PopupPresenter::close(engine::GameObject& popup) {
    auto* presenter = popup.getComponent<PopupPresenter>();
    // An inactive popup has nothing on screen to animate, so it takes the immediate path too.
    if (presenter && popup.activeInHierarchy()) {
        presenter->close();
    } else {
        popup.world().destroy(popup);
    }
}

bool PopupPresenter::settledAround(const engine::GameObject& object) {
    // The walk starts at the object itself and goes up to the root, so with nested popups one
    // unsettled ancestor is enough to refuse.
    for (const engine::GameObject* o = &object; o; o = o->parent()) {
        const auto* presenter = o->getComponent<PopupPresenter>();
        if (presenter && !presenter->settled()) return false;
    }
    return true;
}

void PopupPresenter::showAt(float scale, float shade) {
    const float shown = std::max(scale, kSmallestScale);
    transform().setLocalScale(shown);
    engine::GameObject* backdrop = gameObject().find(kBackdrop);
    if (!backdrop) return;
    // The inverse cancels the popup's scale: at 0.5 the backdrop gets 2, and the floor of 0.01
    // limits it to 100.
    backdrop->transform().setLocalScale(1.0f / shown);
    if (auto* rect = backdrop->getComponent<engine::ColorRect>()) {
        engine::Color colour = rect->color();
        colour.a = backdropAlpha_ * std::clamp(shade, 0.0f, 1.0f);
        rect->setColor(colour);
    }
}

void PopupPresenter::letTapsThrough(bool through) {
    auto* group = gameObject().getComponent<engine::CanvasGroup>();
    if (!group) {
        // With no group there is no earlier setting to undo, so one is added only when closing
        // needs it.
        if (!through) return;
        group = &gameObject().addComponent<engine::CanvasGroup>();
    }
    group->blocksRaycasts = !through;
    group->alpha = 1.0f;
}

}  // namespace game
