#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

// The social rewards popup: pays once for opening the game's social page.
class FBFree : public engine::Component {
public:
    // The reward popup's amount labels.
    static constexpr const char* kCoinsValue = "Coins/CoinsValue";
    static constexpr const char* kGemsValue = "Gems/GemsValue";
    // The caption child of LikeBtn.
    static constexpr const char* kLikeCaption = "Label";
    static constexpr const char* kLiked = "Liked";

    std::string PopupToShow;  // the reward popup's template path
    engine::Handle<engine::Label> coinsLike, coinsShare, coinsLogin, coinsInvite;
    engine::Handle<engine::Label> gemsLike, gemsShare, gemsLogin, gemsInvite;
    engine::Handle<engine::GameObject> LikeBtn;

    // Pays the like reward the first time and opens the social page; every press marks it.
    void fbLike();
    void fbLogin();
    void openRewardModal(int coins, int gems);
    void closeFbFree();

protected:
    void start() override;
};

}  // namespace game
