/*
 * Runs particle emitters in a small world and checks how many particles live, and where and how
 * they are drawn. Settings are changed directly on the component, time passes through
 * HeadlessRunner, and looks are read from the draw list collected from the world. Particles come
 * from a rate, from timed bursts or from emit, which works without a frame being run. A last test
 * compares whole effects to show that the world's random seed decides them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/render/DrawCollector.h"
#include "engine/scene/HeadlessRunner.h"

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Placement;
using engine::Vec2;

namespace {

// Frames of 1/8 s keep every rate and lifetime sum exact in binary.
constexpr float kFrame = 0.125f;

// A world with one emitter that by default emits nothing at a rate, with still particles that
// outlive the short runs, so a test sees just what it sets up itself.
struct ParticleTest : testing::Test {
    engine::World world;
    engine::HeadlessRunner run{world, kFrame};
    GameObject& emitter = world.createObject("Emitter");
    ParticleSystem& particles = emitter.addComponent<ParticleSystem>();

    // This comes before the first frame, which is when the component starts playing, so tests can
    // still change the settings.
    ParticleTest() {
        particles.settings.startLifetime = {10.0f, 10.0f};
        particles.settings.ratePerSecond = 0.0f;
        particles.settings.startSpeed = {0.0f, 0.0f};
    }

    std::vector<engine::DrawCommand> drawn() const {
        engine::DrawList list;
        engine::collectDrawList(world, list);
        // Copied out, because the list is gone when this returns.
        return {list.commands().begin(), list.commands().end()};
    }
    engine::RectDraw onlyRect() const {
        const auto commands = drawn();
        // This check alone would not stop an empty list; at() below then throws, and std::get
        // throws if the command is not a rectangle.
        EXPECT_EQ(commands.size(), 1u);
        return std::get<engine::RectDraw>(commands.at(0));
    }
};

TEST_F(ParticleTest, RateAndBurstsAddUpAndMaxParticlesCapsThem) {
    auto& s = particles.settings;
    // At 1/8 s a frame this is exactly one particle a frame.
    s.ratePerSecond = 8.0f;
    s.bursts = {{0.0f, 5}, {0.5f, 3}};
    s.duration = 10.0f;
    run.frames(1);
    // 5 from the burst and 1 from the rate.
    EXPECT_EQ(particles.particleCount(), 6u) << "the burst at 0 and one from the rate";
    run.frames(7);
    // After 8 frames: 5 + 3 from the bursts and 8 from the rate.
    EXPECT_EQ(particles.particleCount(), 16u) << "both bursts and a second of the rate";

    s.maxParticles = 20;
    // Adds just the 4 that still fit, not the 50 asked for.
    particles.emit(50);
    EXPECT_EQ(particles.particleCount(), 20u);
    run.frames(4);
    EXPECT_EQ(particles.particleCount(), 20u) << "the rate cannot push past the cap either";
}

TEST_F(ParticleTest, LoopingCycleFiresItsBurstsAgainAndAOneShotStopsEmitting) {
    auto& s = particles.settings;
    // Four frames make a cycle, so the fifth frame begins the next one.
    s.duration = 0.5f;
    s.bursts = {{0.0f, 4}};
    run.frames(4);
    EXPECT_EQ(particles.particleCount(), 4u);
    run.frames(1);
    EXPECT_EQ(particles.particleCount(), 8u) << "the second cycle starts with its burst";
    EXPECT_TRUE(particles.isEmitting());

    s.loop = false;
    // Starts the cycle over without removing the 8 live particles; its burst makes them 12.
    particles.play();
    // Twice the length of the cycle, so a second burst would show.
    run.frames(8);
    EXPECT_EQ(particles.particleCount(), 12u) << "one more cycle, and no more";
    EXPECT_FALSE(particles.isEmitting());
    EXPECT_TRUE(particles.isPlaying()) << "its particles are still alive";
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
    auto& s = particles.settings;
    s.startLifetime = {0.5f, 0.5f};
    s.bursts = {{0.0f, 3}};
    s.duration = 0.25f;
    s.loop = false;
    // Born in the first frame with a life of four frames, they are still there after the fourth
    // and gone after the fifth. Emission ends earlier, after 0.25 s, but isPlaying stays true
    // while any particle lives.
    run.frames(4);
    EXPECT_EQ(particles.particleCount(), 3u);
    EXPECT_TRUE(particles.isPlaying());
    run.frames(1);
    EXPECT_EQ(particles.particleCount(), 0u);
    EXPECT_FALSE(particles.isPlaying()) << "emission over and nothing left alive";
    EXPECT_TRUE(drawn().empty());
}

TEST_F(ParticleTest, StopEndsEmissionWhileLiveParticlesRunOut) {
    auto& s = particles.settings;
    s.ratePerSecond = 8.0f;
    s.startLifetime = {1.0f, 1.0f};
    // One is born in each frame and lives for eight, so none has died yet when emission stops.
    run.frames(8);
    EXPECT_EQ(particles.particleCount(), 8u);
    particles.stop();
    EXPECT_FALSE(particles.isEmitting());
    // Frames 9 to 12 take away those born in frames 1 to 4.
    run.frames(4);
    EXPECT_EQ(particles.particleCount(), 4u) << "the oldest die, none are born";
    EXPECT_TRUE(particles.isPlaying());
    run.frames(4);
    EXPECT_EQ(particles.particleCount(), 0u);
    EXPECT_FALSE(particles.isPlaying());
}

TEST_F(ParticleTest, PlayOnAwakeDecidesWhetherItStartsAndDisablingClears) {
    // Read when the first frame runs, not when the component is added; otherwise this would come
    // too late.
    particles.settings.playOnAwake = false;
    particles.settings.ratePerSecond = 8.0f;
    run.frames(4);
    EXPECT_FALSE(particles.isPlaying()) << "set right after adding, before the first frame";
    particles.play();
    run.frames(2);
    EXPECT_EQ(particles.particleCount(), 2u);

    particles.settings.playOnAwake = true;
    // Disabling clears at once, with no frame in between, and ends the playing too.
    emitter.setActive(false);
    EXPECT_EQ(particles.particleCount(), 0u);
    EXPECT_FALSE(particles.isPlaying());
    emitter.setActive(true);
    // One particle, not three: it starts afresh and does not go on from the 2 it had.
    run.frames(1);
    EXPECT_EQ(particles.particleCount(), 1u) << "enabled again, it plays again";
}

struct TimeCase {
    bool unscaled;
    // Eight frames of 1/8 s at 8 a second: 8 if the clock runs, 0 if it stands still.
    std::size_t expectedAfterPausedSecond;
};

// Also used as the test's name, so it must stay free of spaces and punctuation.
const char* clockOf(const TimeCase& c) {
    return c.unscaled ? "Unscaled" : "Scaled";
}

void PrintTo(const TimeCase& c, std::ostream* out) {
    *out << clockOf(c) << " time";
}

// ParticleTest already brings the Test base, so just the parameter interface is added.
class ParticleTimeTest : public ParticleTest, public testing::WithParamInterface<TimeCase> {};

TEST_P(ParticleTimeTest, UnscaledTimeGoesOnWhileTheGameIsPaused) {
    particles.settings.useUnscaledTime = GetParam().unscaled;
    particles.settings.ratePerSecond = 8.0f;
    // Pauses the game: scaled time stands still from here.
    world.time().setTimeScale(0.0f);
    run.frames(8);
    EXPECT_EQ(particles.particleCount(), GetParam().expectedAfterPausedSecond);
}

INSTANTIATE_TEST_SUITE_P(Clocks, ParticleTimeTest,
                         testing::Values(TimeCase{true, 8u}, TimeCase{false, 0u}),
                         [](const auto& tested) { return std::string(clockOf(tested.param)); });

TEST_F(ParticleTest, SizeAndColourFollowTheirCurvesToTheEndOfLife) {
    auto& s = particles.settings;
    // Keeps the emitter quiet, so the one particle emitted below is the only one drawn.
    s.playOnAwake = false;
    s.startLifetime = {1.0f, 1.0f};
    s.startSize = {0.2f, 0.2f};
    s.startSizeScale = 1.0f;
    s.endSizeScale = 0.0f;
    s.startColor = Color{1, 0, 0, 1};
    s.endColor = Color{0, 0, 1, 0};
    s.palette = {Color{1, 1, 0.5f, 1}};
    particles.emit(1);
    EXPECT_NEAR(onlyRect().place.size.x, 0.2f * engine::space::kPixelsPerUnit, 1e-3f);
    // 7/8 of its life of one second is over, one frame before its end, so 0.125 of the starting
    // value is left.
    run.frames(7);
    const engine::RectDraw& late = onlyRect();
    EXPECT_NEAR(late.place.size.x, 0.2f * 0.125f * engine::space::kPixelsPerUnit, 1e-3f);
    EXPECT_NEAR(late.place.size.y, late.place.size.x, 1e-4f) << "a rectangle particle is square";
    EXPECT_NEAR(late.color.r, 0.125f, 1e-4f);
    // Blue has risen to 0.875 and is multiplied by the palette's 0.5. The palette's red is 1 and
    // leaves red as it is.
    EXPECT_NEAR(late.color.b, 0.875f * 0.5f, 1e-4f) << "tinted by its palette colour";
    EXPECT_NEAR(late.color.a, 0.125f, 1e-4f);
}

TEST_F(ParticleTest, SpriteParticlesKeepTheSpriteProportions) {
    // The asset is 20 by 40, so what is drawn must be twice as high as wide, unlike the square of
    // a plain particle.
    world.resources().sprites().add(
        "FX/star", std::make_shared<engine::SpriteAsset>(engine::SpriteAsset{"FX/star", {20, 40}}));
    particles.setSprite("FX/star");
    particles.settings.startSize = {0.5f, 0.5f};
    particles.emit(1);
    const auto commands = drawn();
    ASSERT_EQ(commands.size(), 1u);
    const auto& sprite = std::get<engine::SpriteDraw>(commands[0]);
    EXPECT_EQ(sprite.sprite->path, "FX/star");
    EXPECT_NEAR(sprite.place.size.x, 54.0f, 1e-3f);
    EXPECT_NEAR(sprite.place.size.y, 108.0f, 1e-3f);
}

TEST_F(ParticleTest, VelocityGravityDragAndSpinMoveParticles) {
    auto& s = particles.settings;
    s.playOnAwake = false;
    // Emits one particle with the given motion, runs one second and returns where it is in world
    // units and how far it has turned on the canvas.
    const auto placeAfterASecond = [&](float speed, Vec2 gravity, float drag) {
        // Removes the particle of the call before, since onlyRect expects a single one.
        particles.clear();
        s.direction = 0.0f;
        s.startSpeed = {speed, speed};
        s.gravity = gravity;
        s.drag = drag;
        s.angularVelocity = {90.0f, 90.0f};
        particles.emit(1);
        run.frames(8);
        const Placement place = onlyRect().place;
        return std::pair{engine::space::canvasToWorld(place.centre), place.rotation};
    };
    // Also covers the spin: 90 degrees a second for one second.
    const auto [moved, turned] = placeAfterASecond(1.0f, {0, 0}, 0.0f);
    EXPECT_NEAR(moved.x, 1.0f, 1e-4f) << "one unit a second, to the right";
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
    EXPECT_NEAR(turned, -90.0f, 1e-3f) << "counter-clockwise is negative on the canvas";
    // 4 x 1 / 2 = 2 down. Moving in eight steps lands up to 0.25 off that, depending on whether
    // speed or position is updated first, hence the wide tolerance.
    EXPECT_NEAR(placeAfterASecond(0.0f, {0, -4}, 0.0f).first.y, -2.0f, 0.3f)
        << "falls as g t^2 / 2";
    // Without drag it would get 2 units far. Slowing smoothly at 3 a second gives 2 / 3 x (1 -
    // e^-3), about 0.63, and the bounds leave room for the frame steps.
    const float dragged = placeAfterASecond(2.0f, {0, 0}, 3.0f).first.x;
    EXPECT_GT(dragged, 0.4f);
    EXPECT_LT(dragged, 0.9f) << "drag takes most of the two units away";
}

TEST_F(ParticleTest, LocalParticlesRideWithTheEmitterAndWorldOnesStayBehind) {
    emitter.transform().setLocalPosition({1, 0});
    particles.settings.playOnAwake = false;
    GameObject& other = world.createObject("WorldEmitter");
    other.transform().setLocalPosition({1, 0});
    ParticleSystem& worldParticles = other.addComponent<ParticleSystem>();
    // The settings are copied whole, speed of 0 included, so the two emitters differ in their
    // space alone.
    worldParticles.settings = particles.settings;
    worldParticles.settings.space = engine::SimulationSpace::World;
    particles.emit(1);
    worldParticles.emit(1);
    // Both move from 1 to 3 after emitting. The particle in local space must follow to 3, the one
    // in world space must stay at 1.
    emitter.transform().setLocalPosition({3, 0});
    other.transform().setLocalPosition({3, 0});
    run.frames(1);
    const auto commands = drawn();
    ASSERT_EQ(commands.size(), 2u);
    // The first command belongs to the emitter created first, the local one.
    EXPECT_NEAR(std::get<engine::RectDraw>(commands[0]).place.centre.x,
                engine::space::worldToCanvas({3, 0}).x, 1e-3f);
    EXPECT_NEAR(std::get<engine::RectDraw>(commands[1]).place.centre.x,
                engine::space::worldToCanvas({1, 0}).x, 1e-3f);
}

// Everything a frame shows of an effect with every random pick in use.
std::vector<float> confettiFrame(std::uint64_t seed) {
    // A world of its own for each call, so no random state is carried over from one run to the
    // next.
    engine::World world;
    // Set before any frame runs, as emission already draws random numbers.
    world.random().setSeed(seed);
    ParticleSystem& confetti = world.createObject("Confetti").addComponent<ParticleSystem>();
    auto& s = confetti.settings;
    s.ratePerSecond = 30.0f;
    s.bursts = {{0.0f, 10}};
    s.startLifetime = {0.5f, 2.0f};
    s.startSpeed = {1.0f, 3.0f};
    s.startSize = {0.05f, 0.15f};
    s.startRotation = {0.0f, 360.0f};
    s.angularVelocity = {-180.0f, 180.0f};
    s.shape = engine::EmissionShape::Circle;
    s.spread = 360.0f;
    s.gravity = {0.0f, -2.0f};
    s.palette = {Color::hex(0xFF0000), Color::hex(0x00FF00), Color::hex(0x0000FF)};
    // 0.75 s: long enough for the burst, the rate and the shortest lifetimes to play a part.
    engine::HeadlessRunner(world, kFrame).frames(6);
    engine::DrawList list;
    engine::collectDrawList(world, list);
    std::vector<float> values;
    for (const auto& command : list.commands()) {
        const auto& rect = std::get<engine::RectDraw>(command);
        // Seven numbers for each particle; the test below counts on that.
        values.insert(values.end(),
                      {rect.place.centre.x, rect.place.centre.y, rect.place.size.x,
                       rect.place.rotation, rect.color.r, rect.color.g, rect.color.a});
    }
    return values;
}

TEST(ParticleDeterminism, TheSameSeedGivesTheSameEffect) {
    const auto first = confettiFrame(42);
    // More than 20 particles must be showing, or the comparisons below could pass on almost
    // nothing.
    EXPECT_GT(first.size(), 7u * 20u);
    // Equal to the last bit: the same seed must lead to the same picks in the same order.
    EXPECT_EQ(first, confettiFrame(42));
    EXPECT_NE(first, confettiFrame(43));
}

}  // namespace
