#pragma once

namespace engine {
class World;
}

namespace game {

inline constexpr const char* kRateUsTemplate = "Game/RateUs";
// The name its copy has under the canvas.
inline constexpr const char* kRateUsName = "RateUs";
// Its buttons, and the review form the dislike answer opens with its send button.
inline constexpr const char* kRateUsLater = "Later";
inline constexpr const char* kRateUsDislike = "NotReally";
inline constexpr const char* kRateUsRate = "Rate";
inline constexpr const char* kRateUsReviewForm = "ReviewForm";
inline constexpr const char* kRateUsSend = "Send";

// The rating prompt "Game/RateUs" that the won screen opens every fifth level until it is
// answered (its RatingPopup: rating, or sending the review form, stores the answer and
// closes it; "Later" only closes it), and the thanks "Game/FeedbackThanks" for a review.
void registerRateUsTemplate(engine::World& world);

}  // namespace game
