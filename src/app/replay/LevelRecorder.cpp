/*
 * Turns live play into replays by driving the world itself: each call of step() records the
 * frame's length and then steps the world by it. Scene activations, reported by a listener, open
 * and close the level being recorded, while input arrives through the observer callbacks and lands
 * in the same replay. The level in progress, the frame counter and the in-step flag are shared by
 * all of these, so their order inside step() matters. A finished replay is moved into the folder,
 * which writes it.
 */
#include "app/replay/LevelRecorder.h"

#include "app/replay/SteppedClock.h"
#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "game/level/LevelOutcome.h"
#include "game/progress/LevelsSet.h"

namespace app::replay {

// The raw clock pointer is taken before the world receives ownership, so it may be used only while
// the world keeps that clock.
LevelRecorder::LevelRecorder(engine::World& world, Settings settings)
    : world_(world), settings_(std::move(settings)), folder_(settings_.folder, settings_.keep) {
    auto clock = std::make_unique<SteppedClock>();
    clock_ = clock.get();
    clock_->set(settings_.wallClock->now());
    world_.setClock(std::move(clock));
    world_.input().setObserver(this);
    world_.scenes().setActivationListener(
        [this](const std::string& scene) { sceneActivating(scene); });
}

// The level is finished first, while the world can still be read; the callbacks are then detached
// because they point to this object.
LevelRecorder::~LevelRecorder() {
    if (level_) finish("quit");
    world_.scenes().setActivationListener({});
    world_.input().setObserver(nullptr);
}

void LevelRecorder::step(std::int64_t micros) {
    if (level_) {
        // During a level the clock moves only by the recorded lengths, so 16,667 microseconds
        // advance it by exactly that; outside one it follows the wall clock.
        clock_->advance(micros);
        appendFrame(level_->frames, micros);
        ++frames_;
        if (world_.screenSize() != screen_) {
            screen_ = world_.screenSize();
            // The frame is already counted but not yet stepping, so its index is given directly
            // instead of through frameIndex().
            note(Event::Kind::Screen, frames_ - 1).at = screen_;
        }
    } else {
        clock_->set(settings_.wallClock->now());
    }
    // Saved before the world steps, because a scene activating inside the step makes begin() read
    // it.
    stepMicros_ = micros;
    inStep_ = true;
    world_.step(frameSeconds(micros));
    inStep_ = false;
}

void LevelRecorder::sceneActivating(const std::string& scene) {
    if (level_) finish("left");
    if (game::restaurantOfLevelScene(scene)) begin(scene);
}

void LevelRecorder::begin(const std::string& scene) {
    Replay replay;
    Start& start = replay.start;
    start.game = settings_.game;
    start.data = settings_.data;
    start.scene = scene;
    // The level the scene plays: the store's (the scene gives the kitchen).
    start.restaurant = game::LevelsSet::getCurrentRestaurant(world_);
    start.level = game::LevelsSet::getCurrentLevelRestaurant(world_);
    start.random = world_.random().state();
    start.time = world_.time().state();
    start.clockMicros = SteppedClock::microsSinceEpoch(clock_->now());
    start.activationMicros = stepMicros_;
    start.screen = world_.screenSize();
    screen_ = start.screen;
    start.store = world_.preferences()->values();
    level_ = std::move(replay);
    frames_ = 0;
}

void LevelRecorder::finish(const char* reason) {
    End& end = level_->end;
    end.frames = frames_;
    end.reason = reason;
    end.outcome = game::currentLevelOutcome();
    end.store = world_.preferences()->values();
    folder_.store(std::move(*level_));
    // Moving the replay out leaves the optional engaged; only the reset ends recording.
    level_.reset();
}

Event& LevelRecorder::note(Event::Kind kind, int frame) {
    Event& event = level_->events.emplace_back();
    event.frame = frame;
    event.kind = kind;
    return event;
}

void LevelRecorder::pointerDelivered(const engine::PointerEvent& event) {
    if (!level_) return;
    using Phase = engine::PointerEvent::Phase;
    const Event::Kind kind = event.phase == Phase::Down ? Event::Kind::Down
                             : event.phase == Phase::Up ? Event::Kind::Up
                                                        : Event::Kind::Move;
    Event& e = note(kind, frameIndex());
    e.at = event.canvas;
    e.pointer = event.pointer;
    if (kind == Event::Kind::Down) {
        if (const engine::GameObject* hit = world_.input().hitTest(world_, event.world))
            e.target = engine::pathOf(*hit);
    }
}

void LevelRecorder::keyDelivered(engine::Key key) {
    if (level_) note(Event::Kind::Key, frameIndex()).key = key;
}

void LevelRecorder::applicationPauseSent(bool paused) {
    if (level_) note(paused ? Event::Kind::Pause : Event::Kind::Resume, frameIndex());
}

}  // namespace app::replay
