/*
 * Plays a recorded level again in a world and lists where the result departs from the recording.
 * play() puts the recorded screen, store, random state, time and clock in place, loads the scene
 * and steps the recorded frames, giving each one its events first. A scene activation listener
 * marks both the start and the end of the level. The state caught at the end goes to compare(),
 * and stateJson() turns the finished playback into text.
 */
#include "app/replay/ReplayPlayer.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "app/replay/SteppedClock.h"
#include "app/replay/StoreJson.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"

namespace app::replay {
namespace {

// The store keys a difference lists by name at most.
constexpr std::size_t kKeysNamed = 8;

// `at` is a position for pointer events but the new screen size for Screen.
void deliver(engine::World& world, const Event& event) {
    using Phase = engine::PointerEvent::Phase;
    switch (event.kind) {
        case Event::Kind::Down:
            world.input().pushPointer(Phase::Down, event.at, event.pointer);
            break;
        case Event::Kind::Move:
            world.input().pushPointer(Phase::Move, event.at, event.pointer);
            break;
        case Event::Kind::Up:
            world.input().pushPointer(Phase::Up, event.at, event.pointer);
            break;
        case Event::Kind::Key:
            world.input().pushKey(event.key);
            break;
        case Event::Kind::Pause:
        case Event::Kind::Resume:
            world.sendApplicationPause(event.kind == Event::Kind::Pause);
            break;
        case Event::Kind::Screen:
            world.setScreenSize(event.at);
            break;
    }
}

// Both objects come from outcomeToJson() and so hold the same names; was[name] relies on that, as
// a const lookup cannot add a missing one. Coins of 120 against 100 give "coins 120 (recorded
// 100)".
void compareOutcome(const game::LevelOutcome& recorded, const game::LevelOutcome& played,
                    std::vector<std::string>& differences) {
    const nlohmann::ordered_json was = outcomeToJson(recorded);
    const nlohmann::ordered_json is = outcomeToJson(played);
    for (const auto& [name, value] : is.items()) {
        if (value != was[name])
            differences.push_back(name + " " + value.dump() + " (recorded " + was[name].dump() +
                                  ")");
    }
}

void compare(const End& recorded, Playback& playback) {
    std::vector<std::string>& differences = playback.differences;
    // Without a start there is no outcome worth comparing, so this stays the one difference.
    if (!playback.started) {
        differences.push_back("the level scene did not start");
        return;
    }
    if (playback.frames != recorded.frames) {
        differences.push_back("the level ended after " + std::to_string(playback.frames) +
                              " frames (recorded " + std::to_string(recorded.frames) + ")");
    }
    compareOutcome(recorded.outcome, playback.outcome, differences);
    const std::vector<std::string> keys = differingKeys(recorded.store, playback.store);
    if (keys.empty()) return;
    std::string named;
    for (std::size_t i = 0; i < keys.size() && i < kKeysNamed; ++i)
        named += (i ? ", " : "") + keys[i];
    // Twelve differing keys give the count 12, eight names and the ellipsis.
    if (keys.size() > kKeysNamed) named += ", …";
    differences.push_back(std::to_string(keys.size()) + " store key" +
                          (keys.size() == 1 ? "" : "s") + " differ: " + named);
}

}  // namespace

Playback play(engine::World& world, const Replay& replay) {
    const Start& start = replay.start;
    engine::PreferenceStore& store = *world.preferences();
    auto ownClock = std::make_unique<SteppedClock>();
    // Taken before the move empties ownClock; the clock is driven through it from here on.
    SteppedClock& clock = *ownClock;
    world.setClock(std::move(ownClock));
    world.setScreenSize(start.screen);
    // The scene is built from the store; it becomes active with the recorded state.
    restoreStore(store, start.store);

    Playback playback;
    bool ended = false;
    // Runs inside the step in which the next scene becomes active, so later changes in that step
    // stay out of the result.
    const auto takeEnd = [&] {
        ended = true;
        playback.outcome = game::currentLevelOutcome();
        playback.store = store.values();
    };
    world.scenes().setActivationListener([&](const std::string& scene) {
        // Once started, the next activation of whatever scene is the end, a reload of the same
        // scene included.
        if (!playback.started && scene == start.scene) {
            playback.started = true;
            // Drops whatever was written to the store since the first restore.
            restoreStore(store, start.store);
            world.random().setState(start.random);
            world.time().restore(start.time);
            clock.set(SteppedClock::atMicros(start.clockMicros));
        } else if (playback.started && !ended) {
            takeEnd();
        }
    });
    // The persistent objects start in a frame of their own, as they did well before the
    // recorded level; then the level's frame.
    world.step(frameSeconds(start.activationMicros));
    world.scenes().loadScene(start.scene);
    world.step(frameSeconds(start.activationMicros));

    std::size_t next = 0;
    for (const FrameRun& run : replay.frames) {
        for (int i = 0; i < run.count && playback.started && !ended; ++i) {
            const int frame = playback.frames;
            // Needs the events in frame order: `next` moves on only at a match, so one with an
            // earlier frame would hold back all that follow.
            for (; next < replay.events.size() && replay.events[next].frame == frame; ++next) {
                deliver(world, replay.events[next]);
            }
            // Before the step, so that the frame reads the time it ends at.
            clock.advance(run.micros);
            world.step(frameSeconds(run.micros));
            // The step that brings the end is counted too.
            ++playback.frames;
        }
    }
    // The listener refers to locals of this function and must not outlive it.
    world.scenes().setActivationListener({});
    if (!ended) takeEnd();
    compare(replay.end, playback);
    return playback;
}

std::string stateJson(const Replay& replay, const Playback& playback) {
    nlohmann::ordered_json state;
    state["restaurant"] = replay.start.restaurant;
    state["level"] = replay.start.level;
    state["frames"] = playback.frames;
    state["sameAsRecorded"] = playback.differences.empty();
    state["differences"] = playback.differences;
    // Held in a variable because items() only refers to the object it walks.
    const nlohmann::ordered_json outcome = outcomeToJson(playback.outcome);
    for (const auto& [name, value] : outcome.items()) state[name] = value;
    state["store"] = storeToJson(playback.store);
    return state.dump(2) + "\n";
}

}  // namespace app::replay
