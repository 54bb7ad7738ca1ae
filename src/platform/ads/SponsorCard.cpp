/*
 * Builds the full-screen sponsor card and runs its countdown. open() draws the pieces and fills in
 * the component, then update() takes unscaled time off the clock and redraws until either zero or
 * the close button leads to finish(), which removes the card and reports the outcome. All ways out
 * share the finished_ flag, so whichever comes first silences the rest.
 */
#include "platform/ads/SponsorCard.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "platform/ads/SponsorArt.h"

namespace platform::ads {
namespace {

constexpr engine::Vec2 kPanelSize{1180, 760};
constexpr engine::Vec2 kProgressSize{520, 56};

// Rounds up, so 4.2 seconds left reads as 5 and zero appears only once the time is really out.
std::string countdownText(SponsorCard::Kind kind, double secondsLeft) {
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
    return (kind == SponsorCard::Kind::Rewarding ? "Your reward in " : "Closes in ") + seconds +
           " s";
}

}  // namespace

SponsorCard& SponsorCard::open(engine::GameObject& parent, const SponsorContent& content, Kind kind,
                               Finished onFinished) {
    engine::GameObject& card = art::fullScreenCard(parent, kObjectName, "SPONSOR", kPanelSize, 20);
    art::picture(card, "Picture", content.picture, {-300, 40}, {360, 360});
    art::text(card, "Headline", content.headline, 54, {220, -50}, {520, 280});
    art::text(card, "Note", "A message from the Brasova kitchen", 30, {0, 290}, {900, 50})
        .setColor(art::kCocoa.withAlpha(0.7f));

    auto& self = card.addComponent<SponsorCard>();
    self.kind_ = kind;
    self.length_ = kind == Kind::Rewarding ? kRewardingSeconds : kPlainSeconds;
    self.secondsLeft_ = self.length_;
    self.onFinished_ = std::move(onFinished);
    engine::Image& frame =
        art::picture(card, "Progress", "UI/progress_frame", {230, 140}, kProgressSize);
    // The fill shares the frame's picture box and is revealed from the left.
    engine::Image& fill =
        art::picture(frame.gameObject(), "Fill", "UI/progress_fill", {0, 0}, kProgressSize);
    fill.preserveAspect = false;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillOrigin = engine::FillOrigin::Left;
    self.progress_ = fill.handleAs<engine::Image>();
    self.countdown_ =
        art::text(card, kCountdown, "", 44, {230, 220}, {560, 60}).handleAs<engine::Label>();
    art::button(card, kCloseButton, "UI/button_round_close", "", {560, -330}, {130, 130},
                [&self] { self.finish(false); });
    // The label was created empty, so this puts the full time on it before the first update().
    self.showCountdown();
    return self;
}

void SponsorCard::dismiss() {
    if (finished_) return;
    finished_ = true;
    world().destroy(gameObject());
}

void SponsorCard::update() {
    if (finished_) return;
    // Clamped at zero so that a long frame can neither show a negative time nor fill the bar past
    // its end.
    secondsLeft_ = std::max(0.0, secondsLeft_ - world().time().unscaledDeltaTime());
    showCountdown();
    if (secondsLeft_ <= 0.0) finish(true);
}

void SponsorCard::finish(bool watchedToEnd) {
    if (finished_) return;
    // Sets finished_ before the callback runs, so a callback that calls dismiss() again changes
    // nothing.
    dismiss();
    if (onFinished_) onFinished_(watchedToEnd);
}

void SponsorCard::showCountdown() {
    // Both are the card's own children and go with it.
    if (engine::Label* label = countdown_.get()) label->text = countdownText(kind_, secondsLeft_);
    if (engine::Image* bar = progress_.get()) {
        // With 2 of 5 seconds left the bar is 1 - 2/5 = 0.6 full; open() sets length_ above zero
        // before this first runs.
        bar->setFillAmount(static_cast<float>(1.0 - secondsLeft_ / length_));
    }
}

}  // namespace platform::ads
