/*
 * Builds the short-lived visuals of a level's end: the win and lose banners, fireworks, a star
 * sparkle and a flying experience star. The banners take their text, star count and coins from
 * GameSetting at the moment they are built, so the result has to be stored there before a banner
 * is created. Both go through buildBanner, which makes the ribbon and starts its pop, and then
 * addResult, which hangs the plaque and stars on it. The fireworks and the sparkle remove
 * themselves through TimedDestroy, whose seconds have to be kept in step with their particle
 * timings.
 */
#include "game/templates/LevelTemplates.h"

#include <algorithm>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/TimedDestroy.h"
#include "engine/core/World.h"
#include "game/core/GameSetting.h"
#include "game/level/GameWin.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/Palette.h"
#include "game/ui/SparkleBurst.h"
#include "game/ui/StarEffect.h"
#include "game/ui/StarReveal.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace w = widgets;
using palette::hudSprite;
using palette::kCream;

constexpr Color kGold = Color::hex(0xFFC928);
// Serves both as the length of the banner's pop and as the delay before its stars, so the stars
// can't start on a banner that is still growing.
constexpr float kBannerPopSeconds = 0.45f;
constexpr float kRewardFlightSeconds = 0.9f;
// The banner stays 1.5 s: its stars come quicker than the result popup's.
constexpr float kBannerStarGapSeconds = 0.25f;

// Reads the lose type once, while the banner is being built; a later change doesn't reach the
// label. Values without a case of their own get the general text.
const char* loseReason() {
    switch (GameSetting::gameLoseType) {
        case GameSetting::LoseType::TimeOut:
            return "Time's up!";
        case GameSetting::LoseType::FoodBurned:
            return "Food burned!";
        case GameSetting::LoseType::CustomerLeft:
            return "A customer left!";
        default:
            return "Goal not reached";
    }
}

// The banner drops in with a bounce, on real time: it may come up while the level is frozen.
GameObject& buildBanner(GameObject& root, const char* sprite, const std::string& title,
                        const char* sound) {
    GameObject& banner = w::makeImage(root, "Banner", sprite, {0, -40}, {1100, 360}).gameObject();
    w::makeLabel(banner, "Title", title, 88, {0, 50}, {820, 110});
    // Starting size of the pop. OutBack carries the scale a little past 1 before it settles, which
    // makes the bounce.
    banner.transform().setLocalScale(0.3f);
    root.world()
        .tweens()
        .scale(banner, {1.0f, 1.0f}, kBannerPopSeconds)
        .setEase(engine::Ease::OutBack)
        .setUnscaledTime();
    GlobalFunctions::playEffect(root.world(), sound);
    return banner;
}

// Where a banner shows its stars: over the ribbon, where the won art leaves a glow for them,
// or small on the result plaque, as the lost art has its broken plate over the ribbon.
enum class StarsAt { Ribbon, Plaque };
constexpr float kPlaqueStarScale = 0.42f;
// Must match where makeWonStars puts its places; the plaque variant subtracts it to bring the
// stars back to the centre.
constexpr Vec2 kStarsCentre{0, -88};  // of the three star places around the banner centre

// Both banners say how the level went: the stars its coins earned, popping one after another
// once the banner has landed (empty sockets for none), and the coins against the goal on a
// plaque below.
void addResult(GameObject& banner, StarsAt starsAt) {
    const bool onPlaque = starsAt == StarsAt::Plaque;
    GameObject& plaque =
        w::makeRect(banner, "Result", kCream, {0, 190}, {onPlaque ? 640.0f : 520.0f, 84}, 42)
            .gameObject();
    // Attached to the banner in both variants; only the parent of the star objects differs.
    auto& reveal = banner.addComponent<StarReveal>();
    if (onPlaque) {
        // The node is scaled to 0.42 and the stars in it are shifted by (0, 88), which cancels
        // their built-in (0, -88). The group is therefore centred on the node, and the shift,
        // being inside it, scales along.
        GameObject& stars = w::makeNode(plaque, "Stars", {-190, 4});
        stars.transform().setLocalScale(kPlaqueStarScale);
        reveal.Star = makeWonStars(stars, Vec2{} - kStarsCentre);
    } else {
        reveal.Star = makeWonStars(banner, {0, 0});
        w::makeImage(plaque, "Coin", hudSprite("coin"), {-190, 0}, {64, 64}).raycastTarget = false;
    }
    // Gets the raw coin count, while the label below raises a negative one to 0: -20 coins read "0
    // coins, goal ...".
    reveal.count = GameWin::starsFor(GameSetting::Current_Coins);
    reveal.delaySeconds = kBannerPopSeconds;
    reveal.gapSeconds = kBannerStarGapSeconds;
    // The text sits further right on the lose plaque, 95 against 30, because three small stars
    // need more room than the single coin.
    engine::Label& coins = w::makeLabel(plaque, "Coins",
                                        std::to_string(std::max(GameSetting::Current_Coins, 0)) +
                                            " coins, goal " + std::to_string(GameSetting::STAR1),
                                        44, {onPlaque ? 95.0f : 30.0f, 0}, {380, 64});
    coins.setColor(palette::kCocoa);
    coins.outlineWidth = 0;
}

void buildWinBanner(GameObject& root) {
    addResult(
        buildBanner(root, "Graphics/Banners/banner_win", "Level complete!", "Sound/sound_levelWon"),
        StarsAt::Ribbon);
}

void buildLoseBanner(GameObject& root) {
    addResult(
        buildBanner(root, "Graphics/Banners/banner_lose", loseReason(), "Sound/sound_levelLost"),
        StarsAt::Plaque);
}

// One burst at a set time. With a rate of 0 nothing comes out but the 46 particles at `when`, so
// `when` has to lie within the 3 s duration.
engine::ParticleSystem& addBurst(GameObject& parent, const std::string& name, Vec2 at, float when,
                                 std::vector<Color> palette) {
    auto& burst = w::makeNode(parent, name, at).addComponent<engine::ParticleSystem>();
    burst.setSprite("Particles/sparkle");
    auto& s = burst.settings;
    s.loop = false;
    s.duration = 3.0f;
    s.ratePerSecond = 0;
    s.bursts = {{when, 46}};
    s.startLifetime = {0.9f, 1.5f};
    s.startSpeed = {2.5f, 5.0f};
    s.startSize = {0.12f, 0.3f};
    s.spread = 360;
    // In particle settings y points up, unlike in the pixel layout, so negative gravity pulls
    // down.
    s.gravity = {0.0f, -3.5f};
    s.drag = 1.6f;
    s.angularVelocity = {-200, 200};
    s.palette = std::move(palette);
    s.endColor = Color::hex(0xFFFFFF, 0.0f);
    s.endSizeScale = 0.4f;
    return burst;
}

// Three bursts go off at 0, 0.35 and 0.7 s in different places, over one wide fall of confetti.
void buildFireworks(GameObject& root) {
    addBurst(root, "Burst1", {0, 0}, 0.0f, {kGold, Color::hex(0xFF7A3D), kCream});
    addBurst(root, "Burst2", {-560, 60}, 0.35f,
             {Color::hex(0x5CC8FF), Color::hex(0xB48CFF), kCream});
    addBurst(root, "Burst3", {-260, 180}, 0.7f,
             {Color::hex(0x6BD66B), kGold, Color::hex(0xFF5E8A)});
    // Starts above the centre and is sent downwards by direction -90. It emits for 1.2 s at 70 a
    // second, about 84 pieces.
    auto& confetti =
        w::makeNode(root, "Confetti", {-258, -200}).addComponent<engine::ParticleSystem>();
    confetti.setSprite("Particles/confetti");
    auto& c = confetti.settings;
    c.loop = false;
    c.duration = 1.2f;
    c.ratePerSecond = 70;
    c.shape = engine::EmissionShape::Box;
    c.boxSize = {14.0f, 0.5f};
    c.direction = -90;
    c.spread = 40;
    c.startSpeed = {0.5f, 1.5f};
    c.startLifetime = {2.5f, 3.5f};
    c.startSize = {0.12f, 0.22f};
    c.angularVelocity = {-300, 300};
    c.gravity = {0.0f, -1.2f};
    c.palette = {kGold, Color::hex(0xFF5E8A), Color::hex(0x5CC8FF), Color::hex(0x6BD66B)};
    // Has to outlast the slowest piece: confetti emitted at 1.2 s lives up to 3.5 s, so until 4.7
    // s. The last burst is over by 0.7 + 1.5 = 2.2 s.
    root.addComponent<engine::TimedDestroy>().seconds = 5.0f;
}

void buildStarParticles(GameObject& root) {
    makeSparkleBurst(root.addComponent<engine::ParticleSystem>(), 14, 1.2f, true);
    root.addComponent<engine::TimedDestroy>().seconds = 1.0f;
}

void buildXpFlight(GameObject& container) {
    engine::Image& reward =
        w::makeImage(container, "Reward", "Graphics/INGAME Top GUI/xp_star", {0, 0}, {80, 80});
    reward.raycastTarget = false;
    // The effect moves onto the star image, not the container, which has no timer of its own here.
    reward.gameObject().addComponent<StarEffect>().time = kRewardFlightSeconds;
}

}  // namespace

void registerLevelTemplates(engine::World& world) {
    engine::Resources& resources = world.resources();
    resources.registerTemplate("Game/PreWin", buildWinBanner);
    resources.registerTemplate("Game/PreLose", buildLoseBanner);
    resources.registerTemplate("Game/fireworks", buildFireworks);
    resources.registerTemplate("Game/StarParticles", buildStarParticles);
    resources.registerTemplate("Game/XpEffect", buildXpFlight);
}

}  // namespace game
