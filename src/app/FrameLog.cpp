/*
 * Writes a tab-separated line per frame and finds its events by comparing the world with what was
 * there at the last look. Events gather through note() until frame() writes them and empties the
 * list, so collect() has to run before the frame() call it belongs to. SessionEvents remembers the
 * scene, popups and level between calls.
 */
#include "app/FrameLog.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "engine/core/World.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"
#include "platform/SceneLoader.h"

namespace app {
namespace {

std::string milliseconds(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", ms);
    return text;
}

}  // namespace

FrameLog::FrameLog(const std::filesystem::path& file) : out_(file) {
    if (!out_) throw std::runtime_error("cannot write the frame log " + file.string());
    out_ << kHeader << '\n';
}

void FrameLog::note(std::string event) {
    notes_.push_back(std::move(event));
}

double FrameLog::threadCpuMs() {
    timespec now{};
    // This clock counts the calling thread only, so both readings of a difference must be taken on
    // the same thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void FrameLog::frame(double startMs, double workMs, double cpuMs, double intervalMs) {
    out_ << ++frames_ << '\t' << milliseconds(startMs) << '\t' << milliseconds(workMs) << '\t'
         << milliseconds(cpuMs) << '\t' << milliseconds(intervalMs) << '\t';
    for (std::size_t i = 0; i < notes_.size(); ++i) out_ << (i ? "; " : "") << notes_[i];
    out_ << '\n';
    notes_.clear();
}

void SessionEvents::collect(engine::World& world, FrameLog& log) {
    // The next scene is built in the frame its background load reaches its hold.
    const platform::SceneLoader* loader = platform::SceneLoader::instance.get();
    const bool held = loader && loader->progress() >= game::GlobalFunctions::kSceneReady;
    // Noted once per load: heldBuilt_ stays true while the loader holds and falls when it is gone.
    if (held && !heldBuilt_) log.note("built " + loader->targetScene());
    heldBuilt_ = held;
    // What a scene is built with is its own; only what opens later is news.
    const bool sceneChanged = world.scenes().activeSceneName() != scene_;
    if (sceneChanged) {
        scene_ = world.scenes().activeSceneName();
        log.note("scene " + scene_);
    }
    // Popups and effects open as copies under the canvas; a scene without a canvas (the
    // loading screen) has none.
    std::vector<engine::Handle<engine::GameObject>> open;
    if (engine::GameObject* canvas = world.findWithTag(game::names::canvas)) {
        for (std::size_t i = 0; i < canvas->childCount(); ++i) {
            engine::GameObject& child = canvas->child(i);
            if (!child.activeInHierarchy()) continue;
            const bool wasOpen = std::any_of(popups_.begin(), popups_.end(),
                                             [&](const auto& p) { return p.get() == &child; });
            // Children present as the scene changes go unnoted but are still remembered, or they
            // would be news in the next frame.
            if (!wasOpen && !sceneChanged) log.note("popup " + child.name());
            open.push_back(child.handle());
        }
    }
    // Replaced whole, so a popup that closes and opens again is noted again.
    popups_ = std::move(open);
    // Compares the manager objects, not the level numbers, so the same level started again under a
    // new manager is noted again.
    if (game::RestaurantManager::instance.get() != level_.get()) {
        level_ = game::RestaurantManager::instance;
        if (level_) {
            log.note("level " + std::to_string(game::GameSetting::currentRestaurant) + "-" +
                     std::to_string(game::GameSetting::currentLevel));
        }
    }
}

}  // namespace app
