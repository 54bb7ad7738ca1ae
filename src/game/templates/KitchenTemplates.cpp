#include "game/templates/KitchenTemplates.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/TimedDestroy.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/kitchen/CoinLoss.h"
#include "game/kitchen/CookingTimer.h"
#include "game/ui/Palette.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
namespace w = widgets;

constexpr float kPulseSeconds = 0.5f;

// Soft grey puffs that drift up from the food, widen and fade.
void buildBurnSmoke(GameObject& root) {
    auto& smoke = root.addComponent<engine::ParticleSystem>();
    smoke.setSprite("Particles/smoke_puff");
    engine::ParticleSettings& s = smoke.settings;
    s.loop = true;
    s.duration = 2.0f;
    s.ratePerSecond = 5.0f;
    s.maxParticles = 24;
    s.shape = engine::EmissionShape::Box;
    s.boxSize = {0.4f, 0.1f};
    s.direction = 90.0f;
    s.spread = 24.0f;
    s.startSpeed = {0.25f, 0.45f};
    s.startLifetime = {1.4f, 2.0f};
    s.startSize = {0.2f, 0.3f};
    // Upright: a round puff looks the same turned, and a turned copy costs several plain ones.
    s.drag = 0.3f;
    s.endSizeScale = 2.2f;
    s.startColor = Color::hex(0xD8D8D8, 0.6f);
    s.endColor = Color::hex(0xB0B0B0, 0.0f);
}

// A glow that breathes in and out, scale and brightness together.
engine::Image& addPulsingGlow(GameObject& root, const char* name, Color tint, float sizePx,
                              float growTo, float dimTo) {
    engine::Image& glow =
        w::makeImage(root, name, "Particles/circle_soft", {0, 0}, {sizePx, sizePx});
    glow.raycastTarget = false;  // the food under it must stay tappable
    glow.setColor(tint);
    engine::TweenManager& tweens = root.world().tweens();
    GameObject& node = glow.gameObject();
    tweens.scale(node, {growTo, growTo}, kPulseSeconds)
        .setEase(engine::Ease::InOutSine)
        .setRepeat(-1)
        .setPingPong();
    tweens.fade(node, dimTo, kPulseSeconds)
        .setEase(engine::Ease::InOutSine)
        .setRepeat(-1)
        .setPingPong();
    return glow;
}

// Flames: an orange glow with a hot core and a few sparks rising off it.
void addFlames(GameObject& root) {
    addPulsingGlow(root, "Glow", Color::hex(0xFF4A1F, 0.9f), 110.0f, 1.25f, 0.45f);
    addPulsingGlow(root, "Core", Color::hex(0xFFB443, 0.9f), 56.0f, 1.12f, 0.6f);
    auto& sparks = w::makeNode(root, "Sparks", {0, 0}).addComponent<engine::ParticleSystem>();
    sparks.setSprite("Particles/sparkle");
    engine::ParticleSettings& s = sparks.settings;
    s.loop = true;
    s.duration = 1.0f;
    s.ratePerSecond = 6.0f;
    s.maxParticles = 14;
    s.shape = engine::EmissionShape::Circle;
    s.radius = 0.2f;
    s.direction = 90.0f;
    s.spread = 40.0f;
    s.startSpeed = {0.5f, 0.9f};
    s.startLifetime = {0.5f, 0.9f};
    s.startSize = {0.06f, 0.1f};
    s.angularVelocity = {-180.0f, 180.0f};
    s.palette = {Color::hex(0xFFD36B), Color::hex(0xFF8A2B), Color::hex(0xFF5A1F)};
    s.endColor = Color::hex(0xFFFFFF, 0.0f);
    s.endSizeScale = 0.5f;
}

// A badge at the clock's upper right corner, clear of the clock drawn over this effect.
engine::Image& addBadge(GameObject& root, const char* sprite) {
    engine::Image& badge = w::makeImage(root, "Badge", sprite, {36, 2}, {42, 42});
    badge.raycastTarget = false;
    return badge;
}

// Over cooked food: first a calm green glow and a tick (ready to serve), then, as the clock
// decides, flames and a beating warning sign (about to burn).
void buildFireBall(GameObject& root) {
    GameObject& ready = w::makeNode(root, CookingTimer::kReadyLook, {0, 0});
    addPulsingGlow(ready, "Glow", Color::hex(0x66C94A, 0.55f), 100.0f, 1.06f, 0.4f);
    addBadge(ready, "Graphics/INGAME/food_ready");

    GameObject& warning = w::makeNode(root, CookingTimer::kWarningLook, {0, 0});
    addFlames(warning);
    GameObject& sign = addBadge(warning, "Graphics/INGAME/burn_warning").gameObject();
    root.world()
        .tweens()
        .scale(sign, {1.25f, 1.25f}, 0.18f)
        .setEase(engine::Ease::InOutSine)
        .setRepeat(-1)
        .setPingPong();
    warning.setActive(false);
}

// The coins a tap cost, in tomato red; CoinLoss moves and fades it.
void buildCoinLoss(GameObject& root) {
    engine::setPixelRect(root.transform(), {0, 0}, {160, 60});
    auto& amount = root.addComponent<engine::Label>();
    amount.fontSize = 46;
    amount.outlineWidth = 4;
    amount.outlineColor = palette::kCocoa;
    amount.setColor(Color::hex(0xF0493A));
    root.addComponent<engine::TimedDestroy>().seconds = coinLoss::kSeconds;
}

}  // namespace

void registerKitchenTemplates(engine::World& world) {
    engine::Resources& resources = world.resources();
    resources.registerTemplate("Game/burnSmoke", buildBurnSmoke);
    resources.registerTemplate("Game/FireBall", buildFireBall);
    resources.registerTemplate(coinLoss::kTemplate, buildCoinLoss);
}

}  // namespace game
