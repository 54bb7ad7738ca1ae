#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
}

namespace platform {

// The controller on the cross-promotion popup, as a cross-promotion package offers it. Ours
// promotes nothing outside the game and asks the network for nothing: each "next game" is
// one of the game's own cards, naming something to do in it, in turn.
class CrossPromotion : public engine::Component {
public:
    static constexpr std::array<const char*, 3> kOwnCards{
        "Four restaurants to run: have you unlocked them all?",
        "Come back every day: the seventh day's reward is the biggest.",
        "Upgrade the kitchen: more pans, faster service."};

    engine::Handle<engine::Label> text;  // where the card is written

    // Shows the next of kOwnCards.
    void showNext();
    std::size_t shownCount() const { return shown_; }

protected:
    bool runsEachFrame() const override { return false; }

private:
    std::size_t shown_ = 0;
};

}  // namespace platform
