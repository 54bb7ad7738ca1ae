#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The rating prompt: the satisfied rate the game on its store page, the others get an
// in-game review form (whose text goes nowhere). Either answer stops the prompt for good.
class RatingPopup : public engine::Component {
public:
    static constexpr const char* kFeedbackThanks = "Game/FeedbackThanks";

    engine::Handle<engine::GameObject> FakeReviewPopup;

    void rateApp();
    void hateApp();
    void FakeReviewAndClose();
    void closePopup();

protected:
    bool runsEachFrame() const override { return false; }
};

}  // namespace game
