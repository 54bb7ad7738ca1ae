#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/ads/SponsorContent.h"

namespace engine {
class GameObject;
}

namespace platform::ads {

// A full-screen card of ours, clearly marked as a sponsor message, that advertises one of
// the game's features. It counts down on unscaled time (ads may show over the pause popup)
// and closes itself at the end; the close button closes it at any time. A rewarding card
// says the reward comes at the end, and only a card watched to the end counts as watched.
class SponsorCard : public engine::Component {
public:
    static constexpr const char* kObjectName = "SponsorCard";
    static constexpr const char* kCloseButton = "btn-close";
    static constexpr const char* kCountdown = "Countdown";
    static constexpr double kPlainSeconds = 5.0;
    static constexpr double kRewardingSeconds = 10.0;

    enum class Kind { Plain, Rewarding };
    // Told once, when the card goes: whether its countdown ran out.
    using Finished = std::function<void(bool watchedToEnd)>;

    // Draws the card as the last child of `parent`, over what is there.
    static SponsorCard& open(engine::GameObject& parent, const SponsorContent& content, Kind kind,
                             Finished onFinished);

    double secondsLeft() const { return secondsLeft_; }
    // Takes the card away without telling anyone (its ad was destroyed).
    void dismiss();

protected:
    void update() override;

private:
    void finish(bool watchedToEnd);
    void showCountdown();

    Kind kind_ = Kind::Plain;
    double secondsLeft_ = 0.0;
    double length_ = 0.0;
    Finished onFinished_;
    engine::Handle<engine::Label> countdown_;
    engine::Handle<engine::Image> progress_;
    bool finished_ = false;
};

}  // namespace platform::ads
