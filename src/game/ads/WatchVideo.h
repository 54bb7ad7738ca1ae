#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace engine {
class World;
}

namespace game {

// The rewarded video offer: coins and a gem for a rewarded ad watched to the end, at most
// kVideosPerWindow in the map videos' cool-down window. The popup goes as soon as either
// button is pressed; the reward comes later and needs nothing of it.
class WatchVideo : public engine::Component {
public:
    static constexpr const char* kTemplate = "Game/WatchVideo";
    static constexpr int kVideosPerWindow = 3;

    engine::Handle<engine::Label> coins;
    engine::Handle<engine::Label> gems;
    engine::Handle<engine::Label> btnTxt;
    engine::Handle<engine::Label> topTxt;

    void ShowRewardedVideo();
    void closePopup();
    // The reward for a watched video.
    static void HandleShowResult(engine::World& world);

protected:
    void start() override;
};

}  // namespace game
