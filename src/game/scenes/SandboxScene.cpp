/*
 * Builds a single demonstration canvas section by section: header, buttons, cooking clocks, volume
 * slider, level list, footer, postcard, characters and pause overlay. The SandboxController is
 * added first, because buttons and characters report their taps to it and the overlay and status
 * label are handed to it. Listeners hold handles or shared state instead of references, and look
 * the target up again at each tap, so one that has gone is skipped. The overlay is built last to
 * lie over the rest.
 */
#include "game/scenes/SandboxScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TapArea.h"
#include "game/characters/CharacterRig.h"
#include "game/core/SceneNames.h"
#include "game/scenes/sandbox/SandboxController.h"
#include "game/scenes/sandbox/SandboxDemos.h"
#include "game/ui/Palette.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using palette::hudSprite;
using palette::kCaramel;
using palette::kCream;
using palette::kCreamDeep;

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Controller = engine::Handle<sandbox::SandboxController>;
namespace w = widgets;

// At 0.6 alpha the scene stays visible, only darkened, behind the pause panel.
constexpr Color kCocoaShade = Color::hex(0x4A2A1A, 0.6f);

// A listener that reports a tap to the scene's controller, if it is still there.
std::function<void()> report(Controller controller, std::string what) {
    // Both captures are copies, because the listener runs long after this call has returned.
    return [controller, what] {
        if (auto* c = controller.get()) c->tapped(what);
    };
}

void buildHeader(GameObject& canvas) {
    w::makeRect(canvas, "HeaderBand", kCaramel, {0, -470}, {1920, 140});
    w::makeLabel(canvas, "Title", "Brasova  ·  Sandbox", 80, {0, -490}, {1200, 100});
    w::makeLabel(canvas, "Hint",
                 "Drag the list · slide the volume · tap the stars and the characters · Esc pauses",
                 30, {0, -428}, {1400, 44});
    engine::World& world = canvas.world();

    engine::Image& coin = w::makeImage(canvas, "Coin", hudSprite("coin"), {-820, -470}, {96, 96});
    // The offset is added to the transform's own position, so 0.25 is in engine units, not in the
    // canvas pixels that the widget helpers take.
    world.tweens()
        .moveLocal(coin.gameObject(), coin.transform().localPosition() + Vec2{0, 0.25f}, 0.9f)
        .setEase(engine::Ease::InOutSine)
        .setRepeat(-1)
        .setPingPong();
    engine::Image& gem = w::makeImage(canvas, "Gem", hudSprite("gem"), {820, -470}, {96, 96});
    // A full turn ends at the angle it began with, so the endless repeat shows no jump.
    world.tweens().rotate(gem.gameObject(), 360, 4.0f).setRepeat(-1);

    // A child of the coin, so the emitter follows its bobbing.
    auto& sparkles =
        w::makeNode(coin.gameObject(), "Sparkles", {0, 0}).addComponent<engine::ParticleSystem>();
    sparkles.setSprite("Particles/sparkle");
    auto& s = sparkles.settings;
    // At 14 a second and lifetimes of 0.6 to 1.2 seconds, roughly 8 to 17 sparkles are alive at a
    // time.
    s.ratePerSecond = 14;
    s.startLifetime = {0.6f, 1.2f};
    s.startSpeed = {0.8f, 1.8f};
    s.startSize = {0.12f, 0.28f};
    s.direction = 90;
    s.spread = 140;
    s.gravity = {0.0f, -2.5f};
    s.angularVelocity = {-180, 180};
    s.startColor = Color::hex(0xFFC928);
    // The end colour has zero alpha, so a sparkle fades out completely while it shrinks to 0.3 of
    // its starting size, instead of vanishing at full strength.
    s.endColor = Color::hex(0xFFF4DF, 0.0f);
    s.endSizeScale = 0.3f;
}

void buildButtons(GameObject& canvas, sandbox::SandboxController& controller) {
    GameObject& column = w::makeNode(canvas, "Buttons", {-630, 20});
    w::makeImage(column, "Panel", "UI/panel_small", {0, 0}, {520, 700});
    controller.status = w::makeLabel(column, "Status", "Tap a button", 40, {0, 170}, {460, 60})
                            .handleAs<engine::Label>();
    // One handle serves all the listeners below; each of them gets its own copy.
    const Controller c = controller.handleAs<sandbox::SandboxController>();
    w::makeButton(column, "Play", "UI/button_green", "Play", {0, -220}, report(c, "Play"));
    w::makeButton(column, "Shop", "UI/button_orange", "Shop", {0, -85}, report(c, "Shop"));
    w::makeButton(column, "Settings", "UI/button_blue", "Settings", {0, 50}, report(c, "Settings"));

    const char* icons[] = {"UI/icon_pause", "UI/icon_sound", "UI/icon_music",
                           "UI/button_round_close"};
    for (int i = 0; i < 4; ++i) {
        // The x positions come out as -165, -55, 55 and 165, which centres the four icons on the
        // column.
        engine::Image& icon =
            w::makeImage(column, "Icon" + std::to_string(i), icons[i],
                         {-165.0f + 110.0f * static_cast<float>(i), 262}, {90, 90});
        auto& button = icon.gameObject().addComponent<engine::Button>();
        // Only the first icon, pause, acts on the controller. The other three just report a tap,
        // all under the same word, so the controller can't tell them apart.
        if (i > 0) {
            button.addListener(report(c, "Icon"));
            continue;
        }
        button.addListener([c] {
            if (auto* ctl = c.get()) ctl->setPaused(true);
        });
    }
}

// A state animation: the tick breathes ("Glow", looping) and a tap plays "Pop", which
// returns to "Glow" when it ends.
void addDoneBadge(GameObject& parent) {
    GameObject& done =
        w::makeImage(parent, "Done", "Images/done_order", {250, 40}, {80, 80}).gameObject();
    using engine::AnimatedProperty;
    using engine::Ease;
    auto& animator = done.addComponent<engine::Animator>();
    // Scale and alpha both return at 1.2 seconds to the value they had at 0, so the loop has no
    // visible seam.
    engine::AnimationClip glow{
        {{"",
          AnimatedProperty::Scale,
          {{0, 1}, {0.6f, 1.08f, Ease::InOutSine}, {1.2f, 1, Ease::InOutSine}}},
         {"", AnimatedProperty::Alpha, {{0, 1}, {0.6f, 0.85f}, {1.2f, 1}}}},
        true};
    // Ends at scale 1 and rotation 0. Glow also begins at scale 1, so the return to it doesn't
    // jump; a changed last key would show as a snap.
    engine::AnimationClip pop{
        {{"",
          AnimatedProperty::Scale,
          {{0, 1}, {0.12f, 1.5f, Ease::OutQuad}, {0.45f, 1, Ease::OutBack}}},
         {"", AnimatedProperty::Rotation, {{0, 0}, {0.15f, -15}, {0.3f, 10}, {0.45f, 0}}}},
        false};
    animator.addState("Glow", std::move(glow));
    animator.addState("Pop", std::move(pop), "Glow");
    animator.play("Glow");
    auto handle = animator.handleAs<engine::Animator>();
    done.addComponent<engine::Button>().addListener([handle] {
        // Plays the state from the tap onwards; the way back to Glow was set when Pop was added,
        // so nothing has to be timed here.
        if (auto* a = handle.get()) a->play("Pop");
    });
}

void buildClocks(GameObject& canvas) {
    GameObject& middle = w::makeNode(canvas, "Cooking", {0, 0});
    w::makeImage(middle, "Panel", "UI/panel_popup", {0, -40}, {760, 560});
    w::makeLabel(middle, "Heading", "Cooking clocks", 48, {0, -270}, {600, 70});
    w::makeImage(middle, "BarFrame", "UI/progress_frame", {0, 120}, {540, 58});
    engine::Image& bar = w::makeImage(middle, "BarFill", "UI/progress_fill", {0, 120}, {540, 58});
    // Filled from the left, so a growing amount uncovers the picture without stretching it.
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillOrigin = engine::FillOrigin::Left;

    // Face, then the empty dial, then the full dial revealed clockwise from 12 o'clock.
    const char* sets[][3] = {{"clock1", "clock1_empty", "clock1_full"},
                             {"clock2", "clock2_empty", "clock2_full"},
                             {"clock3", "clock3-empty", "clock3-full"}};
    for (int i = 0; i < 3; ++i) {
        // The clocks stand at x -200, 0 and 200, centred on the panel.
        const Vec2 at{-200.0f + 200.0f * static_cast<float>(i), -110};
        GameObject& clock = w::makeNode(middle, "Clock" + std::to_string(i + 1), at, {128, 144});
        // The three pictures share one size and position, so the revealed part of the full dial
        // lines up exactly with the empty one under it.
        w::makeImage(clock, "Face", hudSprite(sets[i][0]), {0, 0}, {128, 144});
        w::makeImage(clock, "Empty", hudSprite(sets[i][1]), {0, 0}, {128, 144});
        engine::Image& fill =
            w::makeImage(clock, "Full", hudSprite(sets[i][2]), {0, 0}, {128, 144});
        fill.fillMethod = engine::FillMethod::Radial360;
        fill.fillOrigin = engine::FillOrigin::Top;
        auto& driver = clock.addComponent<sandbox::FillClock>();
        driver.fill = fill.handleAs<engine::Image>();
        // Gives 4, 6 and 8 seconds with phases of 1.5, 3 and 4.5, so the three dials neither start
        // alike nor keep step.
        driver.cookSeconds = 4.0f + 2.0f * static_cast<float>(i);
        driver.phase = 1.5f * static_cast<float>(i + 1);
        // There is one bar for three clocks, so only the first gets it; the other two keep an
        // unset handle.
        if (i == 0) driver.bar = bar.handleAs<engine::Image>();
    }
    addDoneBadge(middle);

    GameObject& stars = w::makeNode(middle, "Stars", {0, 195});
    for (int i = 0; i < 3; ++i) {
        // The first two stars are full and the third empty, so both pictures are on show.
        engine::Image& star = w::makeImage(stars, "Star" + std::to_string(i + 1),
                                           hudSprite(i < 2 ? "star_full" : "star_empty"),
                                           {-90.0f + 90.0f * static_cast<float>(i), 0}, {76, 76});
        // The listener keeps a handle, not the loop's reference, and checks it before starting a
        // tween on the star.
        const auto node = star.gameObject().handle();
        star.gameObject().addComponent<engine::Button>().addListener([node] {
            if (auto* o = node.get())
                o->world().tweens().scale(*o, {1.35f, 1.35f}, 0.5f).setEase(engine::Ease::Punch);
        });
    }
}

void buildSlider(GameObject& canvas) {
    GameObject& row = w::makeNode(canvas, "Volume", {0, 300});
    w::makeImage(row, "SoundIcon", "UI/icon_sound", {-270, 0}, {80, 80});
    GameObject& track = w::makeNode(row, "Track", {0, 0}, {420, 40});
    track.addComponent<engine::Image>().setSprite("UI/slider_track");
    engine::Image& fill = w::makeImage(track, "Fill", "UI/slider_fill", {0, 0}, {420, 40});
    engine::Image& knob = w::makeImage(track, "Knob", "UI/slider_knob", {0, 0}, {68, 68});
    // Made before the slider's listener, which needs this handle to write the percentage.
    auto value =
        w::makeLabel(row, "Value", "50%", 40, {280, 0}, {110, 56}).handleAs<engine::Label>();
    auto& slider = track.addComponent<engine::Slider>();
    slider.fill = fill.gameObject().handle();
    slider.handle = knob.gameObject().handle();
    // Adding 0.5 before the cast rounds to the nearest whole percent: 0.374 becomes 37.9 and shows
    // 37%, 0.376 becomes 38.1 and shows 38%.
    slider.addListener([value](float v) {
        if (auto* l = value.get())
            l->text = std::to_string(static_cast<int>(v * 100.0f + 0.5f)) + "%";
    });
    // Agrees with the "50%" the label was created with; change the two together.
    slider.setValue(0.5f, false);
}

void buildList(GameObject& canvas) {
    GameObject& box = w::makeNode(canvas, "Levels", {630, 40});
    w::makeImage(box, "Panel", "UI/panel_small", {0, 0}, {560, 760});
    w::makeLabel(box, "Heading", "Levels", 52, {0, -320}, {400, 70});
    GameObject& viewport = w::makeNode(box, "Viewport", {0, 40}, {500, 600});
    // Clips the rows to the 600-pixel viewport; without it the whole column would show beyond the
    // panel.
    viewport.addComponent<engine::RectMask>();
    viewport.addComponent<engine::ColorRect>().setColor(kCreamDeep);
    constexpr int kRows = 12;
    constexpr float kRowHeight = 110.0f;
    // Twelve rows of 110 make the content 1320 pixels tall, so a changed row count resizes the
    // scroll range by itself.
    GameObject& content = w::makeNode(viewport, "Content", {0, 0}, {500, kRows * kRowHeight});
    for (int i = 0; i < kRows; ++i) {
        // Row centres counted from the content's middle: the first is at -660 + 55 = -605 and the
        // last at 605. Cards are 96 high in a 110 step, which leaves a gap of 14.
        const float y = -kRows * kRowHeight * 0.5f + kRowHeight * (static_cast<float>(i) + 0.5f);
        GameObject& card = w::makeImage(content, "Row" + std::to_string(i + 1), "UI/scroll_item",
                                        {0, y}, {470, 96})
                               .gameObject();
        w::makeLabel(card, "Name", "Level " + std::to_string(i + 1), 40, {-30, -4}, {230, 60})
            .hAlign = engine::HAlign::Left;
        // Runs 3, 2, 1, 0 and starts over, so each possible star count appears among the rows.
        const int earned = 3 - i % 4;
        for (int s = 0; s < 3; ++s) {
            w::makeImage(card, "Star" + std::to_string(s),
                         hudSprite(s < earned ? "star_full" : "star_empty"),
                         {95.0f + 52.0f * static_cast<float>(s), -4}, {48, 48});
        }
        // The index counts from 0, so the padlock goes on levels 10, 11 and 12.
        if (i >= 9) w::makeImage(card, "Lock", "UI/padlock", {-190, -4}, {48, 60});
    }
    auto& scroll = viewport.addComponent<engine::ScrollView>();
    scroll.content = content.handle();
    // Set after the content, since a normalized position is a share of the distance that content
    // can travel, here 1320 - 600 = 720 pixels.
    scroll.setNormalizedPosition({0, 1});
}

// A raw image: the part of a picture its uv rectangle picks, here the diner's front windows.
void addPostcard(GameObject& canvas) {
    engine::Image& frame =
        w::makeImage(canvas, "Postcard", "UI/panel_small", {-420, 466}, {170, 118});
    auto& view =
        w::makeNode(frame.gameObject(), "View", {0, 0}, {140, 88}).addComponent<engine::RawImage>();
    view.setTexture("Graphics/Restaurants/Restaurant1/Background");
    // The corners are fractions of the picture, so the cut covers 0.33 to 0.66 of its width and
    // 0.08 to 0.32 of its height whatever its pixel size.
    view.uvMin = {0.33f, 0.08f};
    view.uvMax = {0.66f, 0.32f};
}

void buildFooter(GameObject& canvas) {
    engine::Image& bubble = w::makeImage(canvas, "Yummy", "Graphics/CharacterExpressions/yummy",
                                         {-630, 462}, {200, 127});
    // A child of the bubble, so the word swells with it under the one tween below.
    w::makeLabel(bubble.gameObject(), "Word", "Yummy!", 38, {0, -2}, {150, 44});
    canvas.world()
        .tweens()
        .scale(bubble.gameObject(), {1.08f, 1.08f}, 0.7f)
        .setEase(engine::Ease::InOutSine)
        .setRepeat(-1)
        .setPingPong();
}

// Tapping a character plays its next named animation on `track`.
void cycleOnTap(GameObject& character, Vec2 areaCentre, Vec2 areaSize,
                std::vector<std::string> names, std::size_t track, Controller controller) {
    // A character without a skeleton gets no tap area at all.
    auto* motion = engine::requireComponent<engine::SkeletonAnimation>(character);
    if (!motion) return;
    // Taps land on a child with its own centre and size, so the touchable area is chosen apart
    // from the character's node.
    GameObject& area = w::makeNode(character, "TapArea", areaCentre, areaSize);
    area.addComponent<engine::TapArea>();
    auto skeleton = motion->handleAs<engine::SkeletonAnimation>();
    // The count lives behind a shared pointer because a listener may be copied: all copies then
    // advance one count, and the lambda can change it without being mutable.
    auto next = std::make_shared<std::size_t>(0);
    const std::string who = character.name();
    area.addComponent<engine::Button>().addListener(
        [skeleton, names, track, next, controller, who] {
            // Checked before the count moves, so a tap without a skeleton changes nothing. The
            // count moves before it is used: the first tap plays names[1], and three names go 1,
            // 2, 0. The list must not be empty, since its size is the divisor.
            auto* s = skeleton.get();
            if (!s) return;
            *next = (*next + 1) % names.size();
            s->setAnimation(track, names[*next], true);
            if (auto* c = controller.get()) c->tapped(who + " " + names[*next]);
        });
}

void buildCharacters(GameObject& canvas, sandbox::SandboxController& controller) {
    const Controller c = controller.handleAs<sandbox::SandboxController>();
    // The stage is 530 below the canvas centre, 10 pixels above the bottom edge, and the
    // characters' positions count from it.
    GameObject& stage = w::makeNode(canvas, "Stage", {0, 530});
    GameObject& chef = characters::buildChef(stage, {-190, 0}, 0.5f);
    if (auto* chefMotion = engine::requireComponent<engine::SkeletonAnimation>(chef)) {
        // Two tracks run together: walking on track 0 and a hand pose on track 1. Taps on the chef
        // cycle track 1 only, so the walk carries on.
        chefMotion->setAnimation(0, "walking", true);
        chefMotion->setAnimation(1, "BothHands", true);
    }
    cycleOnTap(chef, {0, -95}, {100, 190}, {"BothHands", "OneHand", "OneHandRight"}, 1, c);
    // Indexed by look - 1, so it needs at least one entry for each of kCustomerLooks.
    const char* firstMotion[] = {"walking", "idle", "angry", "idle"};
    for (int look = 1; look <= characters::kCustomerLooks; ++look) {
        GameObject& customer = characters::buildCustomer(
            stage, look, {-40.0f + 110.0f * static_cast<float>(look - 1), 0}, 0.5f);
        if (auto* motion = engine::requireComponent<engine::SkeletonAnimation>(customer))
            motion->setAnimation(0, firstMotion[look - 1], true);
        // Customers cycle track 0, so a tap replaces the motion they were given at the start.
        cycleOnTap(customer, {0, -85}, {95, 170}, {"walking", "idle", "angry"}, 0, c);
    }
}

// Covers the screen while paused; it pulses on unscaled time and a tap resumes.
void buildPauseOverlay(GameObject& canvas, sandbox::SandboxController& controller) {
    GameObject& overlay =
        w::makeRect(canvas, "PauseOverlay", kCocoaShade, {0, 0}, {1920, 1080}).gameObject();
    GameObject& panel =
        w::makeImage(overlay, "Panel", "UI/panel_small", {0, 0}, {620, 400}).gameObject();
    w::makeLabel(panel, "Title", "Paused", 96, {0, -40}, {500, 120});
    w::makeLabel(panel, "Hint", "Tap or press Esc to resume", 36, {0, 80}, {540, 60});
    canvas.world()
        .tweens()
        .scale(panel, {1.04f, 1.04f}, 0.8f)
        .setEase(engine::Ease::InOutSine)
        .setRepeat(-1)
        .setPingPong()
        .setUnscaledTime();
    // The overlay itself is the button and is as large as the canvas, so a tap anywhere on it
    // resumes.
    const Controller c = controller.handleAs<sandbox::SandboxController>();
    overlay.addComponent<engine::Button>().addListener([c] {
        if (auto* ctl = c.get()) ctl->setPaused(false);
    });
    // Stored before the overlay is switched off, as the controller needs a way to reach it while
    // it is inactive.
    controller.pauseOverlay = overlay.handle();
    overlay.setActive(false);
}

}  // namespace

void buildSandboxScene(engine::World& world) {
    GameObject& canvas = world.createObject(names::canvas);
    canvas.setTag(names::canvas);
    canvas.transform().setSize({engine::space::pixels(1920), engine::space::pixels(1080)});
    canvas.addComponent<engine::ColorRect>().setColor(kCream);
    auto& controller = canvas.addComponent<sandbox::SandboxController>();
    // Two separate sources on the same object, told apart only by the handles kept here, so music
    // and effects don't have to share one.
    controller.music = canvas.addComponent<engine::AudioSource>().handleAs<engine::AudioSource>();
    controller.effects = canvas.addComponent<engine::AudioSource>().handleAs<engine::AudioSource>();
    buildHeader(canvas);
    buildButtons(canvas, controller);
    buildClocks(canvas);
    buildSlider(canvas);
    buildList(canvas);
    buildFooter(canvas);
    addPostcard(canvas);
    buildCharacters(canvas, controller);
    buildPauseOverlay(canvas, controller);
}

}  // namespace game
