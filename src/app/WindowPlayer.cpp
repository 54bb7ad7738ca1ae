/*
 * Two bots that play in the window. Each frame's seconds go to finished(), which moves the
 * player's state on and says when to close, while taps are passed on from the bot underneath.
 * LevelWatch counts decided levels; Tour is a state machine that goes from level to map and back,
 * building a new LevelBot for each level.
 */
#include "app/WindowPlayer.h"

#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/GameConstant.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/level/LevelStart.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/StoreKeys.h"
#include "game/scenes/LoadScreenScene.h"
#include "platform/SceneLoader.h"

namespace app {
namespace {

// How long a decided level stays on its end banner before the bot moves on.
constexpr double kBannerSeconds = 3.0;
// How long the tour looks at the map between two restaurants.
constexpr double kMapSeconds = 4.0;

bool loading() {
    return static_cast<bool>(platform::SceneLoader::instance);
}

}  // namespace

// Exactly one of the two bots is built, and nextTap() and tapPoint() depend on it: without a
// campaign bot they use levelBot_ unchecked.
LevelWatch::LevelWatch(engine::World& world, int levels, game::LevelBot::Options player)
    : levels_(levels) {
    if (levels > 1) {
        campaignBot_.emplace(world, game::UpgradePolicy::None, player);
    } else {
        levelBot_.emplace(world, player);
    }
}

engine::GameObject* LevelWatch::nextTap() {
    return campaignBot_ ? campaignBot_->nextTap() : levelBot_->nextTap();
}

engine::Vec2 LevelWatch::tapPoint() const {
    return campaignBot_ ? campaignBot_->tapPoint() : levelBot_->tapPoint();
}

bool LevelWatch::finished(double seconds) {
    const bool decided = game::GameSetting::levelDecided();
    // A level stays decided for many frames, so only the change from undecided to decided is
    // counted. With levels_ at 2, the banner time starts to add up at the second such change.
    decided_ += decided && !wasDecided_;
    wasDecided_ = decided;
    if (decided && decided_ >= levels_) decidedFor_ += seconds;
    return decidedFor_ > kBannerSeconds;
}

Tour::Tour(engine::World& world) : world_(world) {
    // A returning player: the map must not send a new one into the first level itself.
    world.preferences()->setInt(game::keys::alreadyStarted, 1);
}

// inPhase_ restarts with each phase, so the waits in finished() are measured from the phase's own
// start.
void Tour::goTo(Phase phase) {
    phase_ = phase;
    inPhase_ = 0.0;
}

engine::GameObject* Tour::nextTap() {
    return phase_ == Phase::Playing && bot_ ? bot_->nextTap() : nullptr;
}

engine::Vec2 Tour::tapPoint() const {
    return bot_ ? bot_->tapPoint() : engine::Vec2();
}

bool Tour::finished(double seconds) {
    inPhase_ += seconds;
    switch (phase_) {
        case Phase::LevelLoading:
            // Started by the caller's --tour set-up for the first restaurant, then by the map.
            if (game::RestaurantManager::instance && !loading()) {
                bot_.emplace(world_, game::LevelBot::Options{});
                goTo(Phase::Playing);
            }
            return false;
        case Phase::Playing:
            if (game::GameSetting::levelDecided()) goTo(Phase::Decided);
            return false;
        case Phase::Decided:
            if (inPhase_ > kBannerSeconds) {
                // The bot goes before the load that replaces the level it was made for; from here
                // tapPoint() gives a default Vec2.
                bot_.reset();
                platform::SceneLoader::load(world_, game::names::mapScene, game::kLoadScreenScene);
                goTo(Phase::MapLoading);
            }
            return false;
        case Phase::MapLoading:
            if (!loading() && world_.scenes().activeSceneName() == game::names::mapScene)
                goTo(Phase::OnMap);
            return false;
        case Phase::OnMap:
            if (inPhase_ <= kMapSeconds) return false;
            // restaurant_ is still the one just played, so the map is shown after the last
            // restaurant too before the tour ends.
            if (restaurant_ == game::GameConstant::RestaurantsNumber) return true;
            ++restaurant_;
            game::startLevel(world_, restaurant_, 1, game::SceneChange::BehindLoadScreen);
            goTo(Phase::LevelLoading);
            return false;
    }
    return true;
}

}  // namespace app
