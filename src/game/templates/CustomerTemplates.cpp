/*
 * Registers one template per customer look and builds the whole customer object for it: body,
 * order bubbles, reaction, combo badge, sound, moods and tap area. PlayerController on the root is
 * the hub: each part is built as a child and its handle is stored in the controller, which shows
 * and fills it later. The bubbles, the reaction and the badge start hidden. Names of groups, slots
 * and animation states come from PlayerController, so both sides agree on them. Positions are in
 * pixels with y growing downwards, so a negative y is above the root.
 */
#include "game/templates/CustomerTemplates.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/TapArea.h"
#include "game/characters/CharacterRig.h"
#include "game/customers/CountTimeOrder.h"
#include "game/customers/PlayerController.h"
#include "game/kitchen/DishItemStage.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
namespace w = widgets;

constexpr float kCustomerScale = 0.9f;
// Beside the head, over the wall: the top bar stays clear and so does the next place.
constexpr Vec2 kBubbleAt{150, -262};
constexpr Vec2 kBubbleSize{236, 182};
constexpr Vec2 kSmallBubbleAt{-112, -250};
constexpr Vec2 kSmallBubbleSize{110, 110};

// The slot centres of the three layouts inside the bubble, and their size.
struct Layout {
    // Slot centres relative to the bubble's centre; slot i of an order uses entry i, and the
    // number of entries is the number of slots made.
    std::vector<Vec2> slots;
    Vec2 size;
};
// Entry n - 1 serves an order of n dishes, and slots shrink as their number grows. With two dishes
// the 96 wide slots span -98 to -2 and 2 to 98, which leaves 4 pixels between them and stays
// inside the bubble's half width of 118.
const std::array<Layout, 3> kLayouts{{
    {{{0, -18}}, {132, 92}},
    {{{-50, -18}, {50, -18}}, {96, 67}},
    {{{-50, -40}, {50, -40}, {0, 8}}, {84, 59}},
}};

// A group of slots, hidden until an order of its size is drawn.
void addGroup(GameObject& bubble, int dishes, const Layout& layout) {
    GameObject& group = w::makeNode(bubble, PlayerController::orderGroupName(dishes), {0, 0});
    // Slot names count from 1 while the layout counts from 0, hence the + 1: the first centre
    // belongs to orderSlotName(1).
    for (std::size_t i = 0; i < layout.slots.size(); ++i) {
        engine::Image& slot =
            w::makeImage(group, PlayerController::orderSlotName(static_cast<int>(i) + 1),
                         PlayerController::kDoneOrderImage, layout.slots[i], layout.size);
        slot.preserveAspect = true;
        slot.raycastTarget = false;
        slot.gameObject().addComponent<DishItemStage>();
        // Slots are hidden one by one as well as through their group, so showing a group alone
        // reveals no dish; each slot in use has to be switched on too.
        slot.gameObject().setActive(false);
    }
    group.setActive(false);
}

CountTimeOrder& addPatienceBar(GameObject& bubble, Vec2 at, Vec2 size) {
    w::makeImage(bubble, "PatienceFrame", "Graphics/INGAME/patience_frame", at, size)
        .raycastTarget = false;
    // Same place and size as the frame and created after it, so it lies on top. Filling from the
    // left means the bar's right end moves back as the fill amount falls.
    engine::Image& fill =
        w::makeImage(bubble, "Patience", "Graphics/INGAME/patience_fill", at, size);
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillOrigin = engine::FillOrigin::Left;
    fill.raycastTarget = false;
    // The timer component sits on the bubble object, not on the picture, and reaches the picture
    // through its handle.
    auto& bar = bubble.addComponent<CountTimeOrder>();
    bar.img = fill.handleAs<engine::Image>();
    return bar;
}

GameObject& buildOrderBubble(GameObject& root) {
    engine::Image& bubble =
        w::makeImage(root, "OrderBanner", "Graphics/INGAME/order_bubble", kBubbleAt, kBubbleSize);
    bubble.raycastTarget = false;
    for (int dishes = 1; dishes <= 3; ++dishes)
        addGroup(bubble.gameObject(), dishes, kLayouts[dishes - 1]);
    addPatienceBar(bubble.gameObject(), {0, 46}, {150, 22});
    bubble.gameObject().setActive(false);
    return bubble.gameObject();
}

GameObject& buildSmallBubble(GameObject& root) {
    engine::Image& bubble =
        w::makeImage(root, "SmallOrderBanner", "Graphics/INGAME/order_bubble_small", kSmallBubbleAt,
                     kSmallBubbleSize);
    bubble.raycastTarget = false;
    // The small bubble holds just the one-dish group, under the same group and slot names as in
    // the big bubble. A lookup by these names therefore has to start from the right bubble.
    addGroup(bubble.gameObject(), 1, {{{6, -10}}, {66, 46}});
    addPatienceBar(bubble.gameObject(), {6, 26}, {70, 12});
    bubble.gameObject().setActive(false);
    return bubble.gameObject();
}

// The praise bubble over the head with its word, and the tip beside it, level with the bubble
// so that it stays clear of the top bar above.
GameObject& buildReaction(GameObject& root) {
    GameObject& expressions = w::makeNode(root, "Expressions", {0, -318}, {200, 120});
    engine::Image& face = w::makeImage(expressions, PlayerController::kReaction,
                                       "Graphics/CharacterExpressions/good", {0, 0}, {150, 95});
    face.raycastTarget = false;
    // The picture leaves its word's place free a little above its centre.
    w::makeLabel(face.gameObject(), "Word", "Good!", 32, {0, -8}, {110, 36});
    GameObject& bonus = w::makeNode(expressions, PlayerController::kTip, {128, -4});
    w::makeLabel(bonus, PlayerController::kTipCoins, "+1", 40, {0, 0}, {110, 50})
        .setColor(Color::hex(0xFFC928));
    // Hides the face and the tip together, since both are children of this node.
    expressions.setActive(false);
    return expressions;
}

GameObject& buildComboBadge(GameObject& root) {
    GameObject& combo = w::makeNode(root, "Combo", {0, -150}, {220, 60});
    engine::Label& label =
        w::makeLabel(combo, PlayerController::kComboLabel, "X3 COMBO", 40, {0, 0}, {220, 60});
    label.outlineColor = Color{0.0f, 0.0f, 51.0f / 255.0f, 1.0f};
    auto& animator = combo.addComponent<engine::Animator>();
    // The empty path animates the badge itself. Its scale starts at 0.4, overshoots to 1.25 at
    // 0.18 seconds and settles at 1.0 at 0.4 seconds, so the badge ends at its normal size.
    animator.addState(
        PlayerController::kComboState,
        AnimationClip{{{"",
                        AnimatedProperty::Scale,
                        {{0, 0.4f}, {0.18f, 1.25f, Ease::OutQuad}, {0.4f, 1.0f, Ease::OutBack}}}},
                      false});
    combo.setActive(false);
    return combo;
}

// The states the body's moods play on the customer object; the rig's own animations move it.
void addMoodStates(engine::Animator& animator) {
    // The moving and idle clips have no tracks: the states exist so they can be played by name,
    // but they change nothing on the root.
    animator.addState(PlayerController::kMoodMoving, AnimationClip{{}, true});
    animator.addState(PlayerController::kMoodIdle, AnimationClip{{}, true});
    // A short shake of 2.5 degrees to each side within 0.24 seconds. The last key is 0 again, so
    // the customer is left upright.
    animator.addState(
        PlayerController::kMoodAngry,
        AnimationClip{
            {{"", AnimatedProperty::Rotation, {{0, 0}, {0.08f, -2.5f}, {0.16f, 2.5f}, {0.24f, 0}}}},
            false});
}

void buildCustomerLook(GameObject& root, int look) {
    root.setTag(PlayerController::kTag);
    GameObject& body = characters::buildCustomer(root, look, {0, 0}, kCustomerScale);
    auto& controller = root.addComponent<PlayerController>();
    controller.Character = body.handle();
    controller.characterSound =
        root.addComponent<engine::AudioSource>().handleAs<engine::AudioSource>();
    // This animator is for the moods on the root; the combo badge has its own on its own object,
    // so the two play independently.
    auto& moods = root.addComponent<engine::Animator>();
    addMoodStates(moods);
    controller.animations = moods.handleAs<engine::Animator>();
    controller._OrderBanner = buildOrderBubble(root).handle();
    controller.smallOrderBanner = buildSmallBubble(root).handle();
    controller.Expressions = buildReaction(root).handle();
    controller.Combo = buildComboBadge(root).handle();
    // A tap on the body sends the chef to serve this customer.
    GameObject& tapArea = w::makeNode(root, PlayerController::kTapArea, {0, -130}, {150, 260});
    tapArea.addComponent<engine::TapArea>();
    // The area is 260 high and centred at -130, so it reaches from the root's origin up to -260,
    // and 75 pixels to either side.
    tapArea.addComponent<engine::Button>().addListener(
        [customer = controller.handleAs<PlayerController>()] {
            // The listener keeps a handle instead of a reference and checks it at each tap, so a
            // tap that finds no controller does nothing.
            if (PlayerController* c = customer.get()) c->ServeMe();
        });
}

}  // namespace

void registerCustomerTemplates(engine::World& world) {
    // Looks count from 1, as the template names do. The look is captured by value, because the
    // builder may run long after this loop variable is gone.
    for (int look = 1; look <= characters::kCustomerLooks; ++look) {
        world.resources().registerTemplate(
            "Game/Customers/Customer" + std::to_string(look),
            [look](GameObject& root) { buildCustomerLook(root, look); });
    }
}

}  // namespace game
