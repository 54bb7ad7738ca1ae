#include "game/scenes/SandboxScene.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/scenes/sandbox/SandboxDemos.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace w = widgets;

constexpr Color kCream = Color::hex(0xFFF4DF);
constexpr Color kCreamDeep = Color::hex(0xF2DDB8);
constexpr Color kCaramel = Color::hex(0xF0A24E);
constexpr const char* kHud = "Graphics/INGAME Top GUI/";

std::string hud(const char* name) { return std::string(kHud) + name; }

void buildHeader(GameObject& canvas) {
    w::makeRect(canvas, "HeaderBand", kCaramel, {0, -470}, {1920, 140});
    w::makeLabel(canvas, "Title", "Brasova  ·  Sandbox", 84, {0, -470}, {1200, 120});
    engine::World& world = canvas.world();

    engine::Image& coin = w::makeImage(canvas, "Coin", hud("coin"), {-760, -470}, {96, 96});
    world.tweens().moveLocal(coin.gameObject(), coin.transform().localPosition() + Vec2{0, 0.25f}, 0.9f)
        .setEase(engine::Ease::InOutSine).setRepeat(-1).setPingPong();
    engine::Image& gem = w::makeImage(canvas, "Gem", hud("gem"), {760, -470}, {96, 96});
    world.tweens().rotate(gem.gameObject(), 360, 4.0f).setRepeat(-1);

    auto& sparkles = w::makeNode(coin.gameObject(), "Sparkles", {0, 0}).addComponent<engine::ParticleSystem>();
    sparkles.setSprite("Particles/sparkle");
    auto& s = sparkles.settings;
    s.ratePerSecond = 14;
    s.startLifetime = {0.6f, 1.2f};
    s.startSpeed = {0.8f, 1.8f};
    s.startSize = {0.12f, 0.28f};
    s.direction = 90;
    s.spread = 140;
    s.gravity = {0.0f, -2.5f};
    s.angularVelocity = {-180, 180};
    s.startColor = Color::hex(0xFFC928);
    s.endColor = Color::hex(0xFFF4DF, 0.0f);
    s.endSizeScale = 0.3f;
}

void buildButtons(GameObject& canvas) {
    GameObject& column = w::makeNode(canvas, "Buttons", {-630, 40});
    w::makeImage(column, "Panel", "UI/panel_small", {0, 0}, {520, 760});
    auto& counter = column.addComponent<sandbox::TapCounter>();
    engine::Label& status = w::makeLabel(column, "Status", "Tap a button", 40, {0, 240}, {460, 60});
    counter.label = status.handleAs<engine::Label>();
    auto* c = &counter;
    w::makeButton(column, "Play", "UI/button_green", "Play", {0, -250}, [c] { c->count("Play"); });
    w::makeButton(column, "Shop", "UI/button_orange", "Shop", {0, -100}, [c] { c->count("Shop"); });
    w::makeButton(column, "Settings", "UI/button_blue", "Settings", {0, 50}, [c] { c->count("Settings"); });

    const char* icons[] = {"UI/icon_pause", "UI/icon_sound", "UI/icon_music", "UI/button_round_close"};
    for (int i = 0; i < 4; ++i) {
        engine::Image& icon = w::makeImage(column, std::string("Icon") + std::to_string(i), icons[i],
                                           {-165.0f + 110.0f * static_cast<float>(i), 330}, {96, 96});
        icon.gameObject().addComponent<engine::Button>().addListener([c] { c->count("Icon"); });
    }
}

void buildClocks(GameObject& canvas) {
    GameObject& middle = w::makeNode(canvas, "Cooking", {0, 0});
    w::makeImage(middle, "Panel", "UI/panel_popup", {0, -40}, {760, 560});
    w::makeLabel(middle, "Heading", "Cooking clocks", 48, {0, -270}, {600, 70});
    const char* sets[][3] = {{"clock1", "clock1_empty", "clock1_full"},
                             {"clock2", "clock2_empty", "clock2_full"},
                             {"clock3", "clock3-empty", "clock3-full"}};
    engine::Image& bar = [&]() -> engine::Image& {
        w::makeImage(middle, "BarFrame", "UI/progress_frame", {0, 130}, {540, 58});
        engine::Image& fill = w::makeImage(middle, "BarFill", "UI/progress_fill", {0, 130}, {540, 58});
        fill.fillMethod = engine::FillMethod::Horizontal;
        fill.fillOrigin = engine::FillOrigin::Left;
        return fill;
    }();
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{-200.0f + 200.0f * static_cast<float>(i), -110};
        GameObject& clock = w::makeNode(middle, "Clock" + std::to_string(i + 1), at, {128, 144});
        w::makeImage(clock, "Face", hud(sets[i][0]), {0, 0}, {128, 144});
        w::makeImage(clock, "Empty", hud(sets[i][1]), {0, 0}, {128, 144});
        engine::Image& fill = w::makeImage(clock, "Full", hud(sets[i][2]), {0, 0}, {128, 144});
        fill.fillMethod = engine::FillMethod::Radial360;
        fill.fillOrigin = engine::FillOrigin::Top;
        auto& driver = clock.addComponent<sandbox::FillClock>();
        driver.fill = fill.handleAs<engine::Image>();
        driver.cookSeconds = 4.0f + 2.0f * static_cast<float>(i);
        driver.phase = 1.5f * static_cast<float>(i + 1);
        if (i == 0) driver.bar = bar.handleAs<engine::Image>();
    }
    w::makeImage(middle, "Done", "Images/done_order", {250, 130}, {80, 80});
}

void buildSlider(GameObject& canvas) {
    GameObject& row = w::makeNode(canvas, "Volume", {0, 330});
    w::makeImage(row, "SoundIcon", "UI/icon_sound", {-360, 0}, {90, 90});
    GameObject& track = w::makeNode(row, "Track", {0, 0}, {560, 46});
    track.addComponent<engine::Image>().setSprite("UI/slider_track");
    engine::Image& fill = w::makeImage(track, "Fill", "UI/slider_fill", {0, 0}, {560, 46});
    engine::Image& knob = w::makeImage(track, "Knob", "UI/slider_knob", {0, 0}, {76, 76});
    engine::Label& value = w::makeLabel(row, "Value", "50%", 44, {380, 0}, {140, 60});
    auto& slider = track.addComponent<engine::Slider>();
    slider.fill = fill.gameObject().handle();
    slider.handle = knob.gameObject().handle();
    auto labelHandle = value.handleAs<engine::Label>();
    slider.addListener([labelHandle](float v) {
        if (auto* l = labelHandle.get()) l->text = std::to_string(static_cast<int>(v * 100.0f + 0.5f)) + "%";
    });
    slider.setValue(0.5f, false);

    auto* stars = &w::makeNode(canvas, "Stars", {0, 430});
    for (int i = 0; i < 3; ++i) {
        engine::Image& star = w::makeImage(*stars, "Star" + std::to_string(i + 1), hud(i < 2 ? "star_full" : "star_empty"),
                                           {-110.0f + 110.0f * static_cast<float>(i), 0}, {96, 96});
        GameObject* node = &star.gameObject();
        star.gameObject().addComponent<engine::Button>().addListener([node] {
            node->world().tweens().scale(*node, {1.35f, 1.35f}, 0.5f).setEase(engine::Ease::Punch);
        });
    }
}

void buildList(GameObject& canvas) {
    GameObject& box = w::makeNode(canvas, "Levels", {630, 40});
    w::makeImage(box, "Panel", "UI/panel_small", {0, 0}, {560, 760});
    w::makeLabel(box, "Heading", "Levels", 52, {0, -320}, {400, 70});
    GameObject& viewport = w::makeNode(box, "Viewport", {0, 40}, {500, 600});
    viewport.addComponent<engine::RectMask>();
    viewport.addComponent<engine::ColorRect>().setColor(kCreamDeep);
    constexpr int kRows = 12;
    constexpr float kRowHeight = 110.0f;
    GameObject& content = w::makeNode(viewport, "Content", {0, 0}, {500, kRows * kRowHeight});
    for (int i = 0; i < kRows; ++i) {
        const float y = -kRows * kRowHeight * 0.5f + kRowHeight * (static_cast<float>(i) + 0.5f);
        engine::Image& card = w::makeImage(content, "Row" + std::to_string(i + 1), "UI/scroll_item", {0, y}, {470, 96});
        w::makeLabel(card.gameObject(), "Name", "Level " + std::to_string(i + 1), 40, {-90, -4}, {240, 60})
            .hAlign = engine::HAlign::Left;
        for (int s = 0; s < 3; ++s) {
            w::makeImage(card.gameObject(), "Star" + std::to_string(s), hud(s < (3 - i % 4) ? "star_full" : "star_empty"),
                         {95.0f + 52.0f * static_cast<float>(s), -4}, {48, 48});
        }
        if (i >= 9) w::makeImage(card.gameObject(), "Lock", "UI/padlock", {-190, -4}, {48, 60});
    }
    auto& scroll = viewport.addComponent<engine::ScrollView>();
    scroll.content = content.handle();
    scroll.setNormalizedPosition({0, 1});
}

void buildFooter(GameObject& canvas) {
    engine::Image& bubble = w::makeImage(canvas, "Yummy", "Graphics/CharacterExpressions/yummy", {-630, 470}, {240, 152});
    w::makeLabel(bubble.gameObject(), "Word", "Yummy!", 44, {0, -2}, {180, 50});
    canvas.world().tweens().scale(bubble.gameObject(), {1.08f, 1.08f}, 0.7f)
        .setEase(engine::Ease::InOutSine).setRepeat(-1).setPingPong();
    w::makeLabel(canvas, "Hint", "Drag the list · slide the volume · tap the stars", 36, {420, 480}, {900, 60});
}

}  // namespace

void buildSandboxScene(engine::World& world) {
    GameObject& canvas = world.createObject("Canvas");
    canvas.setTag("Canvas");
    canvas.transform().setSize({engine::space::pixels(1920), engine::space::pixels(1080)});
    canvas.addComponent<engine::ColorRect>().setColor(kCream);
    buildHeader(canvas);
    buildButtons(canvas);
    buildClocks(canvas);
    buildSlider(canvas);
    buildList(canvas);
    buildFooter(canvas);
}

}  // namespace game
