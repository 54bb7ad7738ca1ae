#include "game/tutorial/TutorialStep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/TapArea.h"
#include "game/core/GameConstant.h"
#include "game/core/SceneNames.h"
#include "game/customers/PlayerController.h"
#include "game/kitchen/CookingTimer.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/LevelsSet.h"
#include "game/scenes/MapScene.h"
#include "game/tutorial/TutorialClick.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kBobPixels = 12.0f;
constexpr float kBobSpeed = 5.0f;  // radians a second
// The hand's fingertip from its centre, pointing down, at the size the builder gives it.
constexpr Vec2 kFingertip{-12.0f, 51.0f};
constexpr float kBubbleGap = 40.0f;      // between the hand and the text bubble
constexpr float kMargin = 20.0f;         // the bubble keeps this far from the canvas edges
constexpr float kOrdersBottom = 440.0f;  // the customers and their bubbles stand above
constexpr float kTopBarBottom = 130.0f;  // the counters and their shop buttons stand above
constexpr float kHandSize = 112.0f;      // the hand's longer side
const StepTarget kWaitingCustomer{"Customers", "", StepTarget::Pick::Customer};

void walk(GameObject& node, const std::function<void(GameObject&)>& visit) {
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        GameObject& child = node.child(i);
        visit(child);
        walk(child, visit);
    }
}

GameObject* waitingCustomer(GameObject& customers) {
    GameObject* found = nullptr;
    walk(customers, [&](GameObject& o) {
        const auto* customer = o.getComponent<PlayerController>();
        const GameObject* bubble = customer ? customer->_OrderBanner.get() : nullptr;
        if (!found && customer && customer->isOrder && bubble && bubble->activeInHierarchy() &&
            !o.isDestroyed()) {
            found = engine::require(o, PlayerController::kTapArea);
        }
    });
    return found;
}

GameObject* currentLevelButton(engine::World& world, GameObject& canvas) {
    const int restaurant = LevelsSet::getCurrentRestaurant(world);
    const int level = LevelsSet::getCurrentLevelRestaurant(world);
    const int number = (restaurant - 1) * GameConstant::RESTAURANT_MAX_LEVELS_OVERALL + level;
    return canvas.find(std::string(mapNames::scrollView) + "/" + mapNames::content + "/" +
                       mapNames::levelsContainer + "/Level" + std::to_string(number));
}

bool matches(std::string_view name, std::string_view wanted) {
    const std::string_view stem = wanted.substr(0, wanted.empty() ? 0 : wanted.size() - 1);
    if (wanted.ends_with('*')) return name.starts_with(stem);
    if (wanted.ends_with('#')) {
        return name.size() > stem.size() && name.starts_with(stem) &&
               std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    }
    return name == wanted;
}
CanvasRect rectOf(const GameObject& object) {
    const engine::Transform& t = object.transform();
    const Vec2 scale = t.lossyScale();
    return {engine::canvasCentreOf(object),
            {std::abs(t.size().x * scale.x) * engine::space::kPixelsPerUnit,
             std::abs(t.size().y * scale.y) * engine::space::kPixelsPerUnit}};
}

bool hasArea(const CanvasRect& r) {
    return r.size.x > 0.0f && r.size.y > 0.0f;
}

CanvasRect united(const CanvasRect& a, const CanvasRect& b) {
    const Vec2 low{std::min(a.centre.x - a.size.x * 0.5f, b.centre.x - b.size.x * 0.5f),
                   std::min(a.centre.y - a.size.y * 0.5f, b.centre.y - b.size.y * 0.5f)};
    const Vec2 high{std::max(a.centre.x + a.size.x * 0.5f, b.centre.x + b.size.x * 0.5f),
                    std::max(a.centre.y + a.size.y * 0.5f, b.centre.y + b.size.y * 0.5f)};
    return {(low + high) * 0.5f, high - low};
}

float overlap(const CanvasRect& a, const CanvasRect& b) {
    const float w = std::min(a.centre.x + a.size.x * 0.5f, b.centre.x + b.size.x * 0.5f) -
                    std::max(a.centre.x - a.size.x * 0.5f, b.centre.x - b.size.x * 0.5f);
    const float h = std::min(a.centre.y + a.size.y * 0.5f, b.centre.y + b.size.y * 0.5f) -
                    std::max(a.centre.y - a.size.y * 0.5f, b.centre.y - b.size.y * 0.5f);
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

// The card `levels` parents above the target with everything shown on it (its price, level
// dots, button); for 0 the target with what it holds.
CanvasRect cardOf(const GameObject& target, int levels) {
    const GameObject* card = &target;
    for (int i = 0; i < levels && card->parent(); ++i) card = card->parent();
    CanvasRect area = rectOf(target);
    const std::function<void(const GameObject&)> add = [&](const GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (const CanvasRect r = rectOf(o); hasArea(r)) area = united(area, r);
        for (std::size_t i = 0; i < o.childCount(); ++i) add(o.child(i));
    };
    add(*card);
    return area;
}

// What else a player may want to tap on screen: shown buttons and tap areas, bar the
// tutorial's own and full-screen catchers.
std::vector<CanvasRect> tappablesOn(GameObject& canvas, const GameObject& skipped) {
    constexpr float kMaxShare = 0.25f;
    constexpr float kCanvasArea = engine::space::kCanvasWidth * engine::space::kCanvasHeight;
    std::vector<CanvasRect> found;
    const std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (&o == &skipped || !o.activeInHierarchy() || o.isDestroyed()) return;
        if (o.getComponent<engine::Button>() || o.getComponent<engine::TapArea>()) {
            const CanvasRect r = rectOf(o);
            if (hasArea(r) && r.size.x * r.size.y < kCanvasArea * kMaxShare) found.push_back(r);
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) visit(o.child(i));
    };
    visit(canvas);
    return found;
}

void placeAt(GameObject& object, Vec2 canvasPx) {
    object.transform().setPosition(engine::space::canvasToWorld(canvasPx));
}

// `offset` (canvas pixels, y down) as it is once its picture is turned by `degrees`.
Vec2 turned(Vec2 offset, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {offset.x * std::cos(r) + offset.y * std::sin(r),
            -offset.x * std::sin(r) + offset.y * std::cos(r)};
}

// How the hand points at a target: where its fingertip goes, which way the finger points and
// how far the picture turns.
struct Pose {
    Vec2 tip;
    Vec2 towards;
    float degrees;
};

constexpr float kInset = 10.0f;      // the fingertip this far inside the target's edge
constexpr float kHandRoom = 118.0f;  // the hand's length, bobbing

bool roomOnTheRight(const CanvasRect& rect) {
    return rect.centre.x + rect.size.x * 0.5f + kHandRoom < engine::space::kCanvasWidth;
}

// From the right, or from the left where the canvas ends.
Pose fromTheSide(const CanvasRect& rect) {
    const Vec2 half = rect.size * 0.5f;
    if (roomOnTheRight(rect)) {
        return {{rect.centre.x + half.x - kInset, rect.centre.y}, {-1, 0}, -90.0f};
    }
    return {{rect.centre.x - half.x + kInset, rect.centre.y}, {1, 0}, 90.0f};
}

// Where the hand lies when it points at `rect` from below, and from the side.
CanvasRect handBelow(const CanvasRect& rect) {
    return {{rect.centre.x, rect.centre.y + rect.size.y * 0.5f + kHandRoom * 0.5f},
            {kHandSize, kHandRoom}};
}
CanvasRect handBeside(const CanvasRect& rect) {
    const float side = roomOnTheRight(rect) ? 1.0f : -1.0f;
    return {{rect.centre.x + side * (rect.size.x * 0.5f + kHandRoom * 0.5f), rect.centre.y},
            {kHandRoom, kHandSize}};
}

// Which ways to a target on a card leave the rest of the card and its buttons free.
struct FreeWays {
    bool below = false;
    bool beside = false;
};

// `card` is the target's own rectangle for a target on no card.
Pose poseFor(const GameObject& object, const CanvasRect& rect, const CanvasRect& card,
             FreeWays free) {
    const Vec2 half = rect.size * 0.5f;
    // Food on its clock: from the side, leaving the clock above it in sight.
    if (CookingTimer::of(object)) return fromTheSide(rect);
    const float cardTop = card.centre.y - card.size.y * 0.5f;
    const float cardBottom = card.centre.y + card.size.y * 0.5f;
    const bool cardAbove = cardTop < rect.centre.y - half.y - kInset;
    const bool cardBelow = cardBottom > rect.centre.y + half.y + kInset;
    const bool roomBelow = rect.centre.y + half.y + kHandRoom < engine::space::kCanvasHeight;
    const Pose fromBelow{{rect.centre.x, rect.centre.y + half.y - kInset}, {0, -1}, 180.0f};
    const Pose fromAbove{{rect.centre.x, rect.centre.y - half.y + kInset}, {0, 1}, 0.0f};
    // On a card: the dots between a picture and a button from the side; a button under its
    // price from below or the side, whichever covers nothing else to tap.
    if (cardAbove && cardBelow) return fromTheSide(rect);
    if (cardAbove && roomBelow && free.below) return fromBelow;
    if (cardAbove && free.beside) return fromTheSide(rect);
    // Over the upper half (customers, the top bar) from below, so it covers neither the order
    // bubbles nor the bar; elsewhere from above.
    if (rect.centre.y < engine::space::kCanvasHeight * 0.5f || cardAbove) return fromBelow;
    return fromAbove;
}

GameObject* findUnder(GameObject& root, std::string_view name, StepTarget::Pick pick) {
    GameObject* found = nullptr;
    walk(root, [&](GameObject& o) {
        if (o.isDestroyed() || !matches(o.name(), name)) return;
        if (pick == StepTarget::Pick::FirstShown) {
            if (!found && o.activeInHierarchy()) found = &o;
        } else if (!o.activeSelf()) {
            found = &o;
        }
    });
    return found;
}

}  // namespace

GameObject* findStepTarget(engine::World& world, const StepTarget& target) {
    GameObject* canvas = world.findWithTag(names::canvas);
    if (!canvas) return nullptr;  // the scene is not up yet
    GameObject* under = target.under.empty() ? canvas : canvas->find(target.under);
    if (!under) return nullptr;  // a popup a step points into is not open yet
    if (target.pick == StepTarget::Pick::Customer) return waitingCustomer(*under);
    if (target.pick == StepTarget::Pick::CurrentLevel) return currentLevelButton(world, *canvas);
    // "Plants/UpgradeButton": the first shown "Plants", then its "UpgradeButton".
    std::string_view rest = target.name;
    for (std::size_t slash; under && (slash = rest.find('/')) != std::string_view::npos;) {
        under = findUnder(*under, rest.substr(0, slash), StepTarget::Pick::FirstShown);
        rest.remove_prefix(slash + 1);
    }
    return under ? findUnder(*under, rest, target.pick) : nullptr;
}

GameObject* TutorialStep::child(const char* name) const {
    return gameObject().find(name);
}

GameObject* TutorialStep::pointedAt() const {
    // A plate to throw away stays the one pointed at when the chef picks it up.
    if (GameObject* object = armed_.get(); object && object->activeInHierarchy()) return object;
    return findStepTarget(world(), target);
}

GameObject* TutorialStep::tapTarget() const {
    if (!isActiveAndEnabled()) return nullptr;
    switch (advance) {
        case Advance::Tap: {
            GameObject* catcher = child(kCatcher);
            return catcher && catcher->activeSelf() ? catcher : nullptr;
        }
        case Advance::Collect:
        case Advance::DoubleTap: {
            GameObject* object = armed_.get();
            return object && object->activeInHierarchy() ? object : nullptr;
        }
        case Advance::Wait:
            break;
    }
    return nullptr;
}

void TutorialStep::onEnable() {
    bobClock_ = 0.0f;
    placedFor_.reset();
    // Absent outside a level, where no step waits for a customer.
    const RestaurantManager* level = RestaurantManager::instance.get();
    customersAtShow_ = level ? level->CountCus : 0;
    follow();
}

void TutorialStep::onDisable() {
    arm(false);
}

void TutorialStep::lateUpdate() {
    bobClock_ += world().time().unscaledDeltaTime();
    follow();
}

void TutorialStep::arm(bool on) {
    if (!on) {
        if (auto* click = armed_ ? armed_->getComponent<TutorialClick>() : nullptr) {
            click->setEnabled(false);
        }
        armed_ = {};
        return;
    }
    GameObject* object = pointedAt();
    if (!object || object == armed_.get()) return;
    arm(false);
    // The step's own settings go onto the food or plate whose handling moves it on.
    const auto* own = engine::requireComponent<TutorialClick>(gameObject());
    if (!own) return;
    auto* click = object->getComponent<TutorialClick>();
    if (!click) click = &object->addComponent<TutorialClick>();
    click->showTutorialNumber = own->showTutorialNumber;
    click->hideTutorial = own->hideTutorial;
    click->releaseNewCustomer = own->releaseNewCustomer;
    click->StartFromNextTutNumber = own->StartFromNextTutNumber;
    click->AutoHideAfterNextStep = own->AutoHideAfterNextStep;
    click->DoubleTap = advance == Advance::DoubleTap;
    click->DoubleTapActivated = false;
    click->setEnabled(true);
    armed_ = object->handle();
}

void TutorialStep::follow() {
    GameObject* hand = child(kHand);
    GameObject* bubble = child(kBubble);
    GameObject* catcher = child(kCatcher);
    if (GameObject* spot = child(kMarker)) {
        GameObject* place = marker.name.empty() ? nullptr : findStepTarget(world(), marker);
        spot->setActive(place != nullptr);
        if (place) placeAt(*spot, rectOf(*place).centre);
    }
    GameObject* object = pointedAt();
    if (hand) hand->setActive(object != nullptr);
    const RestaurantManager* level = RestaurantManager::instance.get();
    const bool customerReady = !needsCustomer || (level && level->CountCus > customersAtShow_ &&
                                                  findStepTarget(world(), kWaitingCustomer));
    if (catcher) catcher->setActive(object && customerReady && !stillCooking(*object));
    if (advance == Advance::Collect || advance == Advance::DoubleTap) arm(object != nullptr);
    if (!object) return;

    // A group without a size of its own (a row of dots) is where what it holds is.
    const CanvasRect own = rectOf(*object);
    const CanvasRect rect = hasArea(own) ? own : cardOf(*object, 0);
    const CanvasRect card = cardOf(*object, cardLevels);
    const bool onCard = cardLevels > 0;
    const FreeWays free{onCard && isFree(handBelow(rect)), onCard && isFree(handBeside(rect))};
    const Pose pose = poseFor(*object, rect, onCard ? card : rect, free);
    const float bob = kBobPixels * (0.5f + 0.5f * std::sin(bobClock_ * kBobSpeed));
    const Vec2 tip = pose.tip + pose.towards * -bob;
    const Vec2 handCentre = tip - turned(kFingertip, pose.degrees);
    if (hand) {
        hand->transform().setLocalRotation(pose.degrees);
        placeAt(*hand, handCentre);
    }
    if (catcher) {
        if (auto* pass = catcher->getComponent<TriggerClick>()) pass->target = object->handle();
        catcher->transform().setSize(rect.size / engine::space::kPixelsPerUnit);
        placeAt(*catcher, rect.centre);
    }
    if (bubble) {
        const Vec2 rest = pose.tip - turned(kFingertip, pose.degrees);
        const CanvasRect handArea{rest - pose.towards * (kBobPixels * 0.5f),
                                  Vec2{kHandSize, kHandSize} + Vec2{kBobPixels, kBobPixels}};
        placeBubble(*bubble, rect, united(card, handArea));
    }
}

bool TutorialStep::isFree(const CanvasRect& hand) {
    return std::none_of(tappables().begin(), tappables().end(),
                        [&](const CanvasRect& other) { return overlap(hand, other) > 0.0f; });
}

const std::vector<CanvasRect>& TutorialStep::tappables() {
    if (!tappablesRead_) {
        GameObject* canvas = world().findWithTag(names::canvas);
        const GameObject* tutorial = gameObject().parent();
        tappables_ =
            canvas && tutorial ? tappablesOn(*canvas, *tutorial) : std::vector<CanvasRect>{};
        tappablesRead_ = true;
    }
    return tappables_;
}

void TutorialStep::placeBubble(GameObject& bubble, const CanvasRect& pointed,
                               const CanvasRect& inSight) {
    // Placed again only when what it keeps clear of moves (a popup sliding in, a plate
    // picked up).
    if (placedFor_ && std::abs(placedFor_->centre.x - inSight.centre.x) < 1.0f &&
        std::abs(placedFor_->centre.y - inSight.centre.y) < 1.0f &&
        std::abs(placedFor_->size.x - inSight.size.x) < 1.0f &&
        std::abs(placedFor_->size.y - inSight.size.y) < 1.0f) {
        return;
    }
    placedFor_ = inSight;
    tappablesRead_ = false;
    const Vec2 size = bubble.transform().size() * engine::space::kPixelsPerUnit;
    const Vec2 half = size * 0.5f;
    const Vec2 low = inSight.centre - inSight.size * 0.5f;
    const Vec2 high = inSight.centre + inSight.size * 0.5f;
    // Above, below, then beside what it must leave in sight.
    const std::array<Vec2, 4> candidates{{
        {pointed.centre.x, low.y - kBubbleGap - half.y},
        {pointed.centre.x, high.y + kBubbleGap + half.y},
        {high.x + kBubbleGap + half.x, inSight.centre.y},
        {low.x - kBubbleGap - half.x, inSight.centre.y},
    }};
    // In a level the text stays below the customers, clear of their order bubbles, unless
    // the mission popup hides them.
    const RestaurantManager* level = RestaurantManager::instance.get();
    const GameObject* mission = level ? level->MissionPopup.get() : nullptr;
    const bool ordersShown = level && !(mission && mission->activeInHierarchy());
    const float top = ordersShown ? kOrdersBottom : kTopBarBottom;
    constexpr float kInSightWeight = 8.0f;  // covering what the step explains is the worst
    Vec2 best{};
    float bestCost = 0.0f;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Vec2 at{std::clamp(candidates[i].x, half.x + kMargin,
                                 engine::space::kCanvasWidth - half.x - kMargin),
                      std::clamp(candidates[i].y, top + half.y,
                                 engine::space::kCanvasHeight - half.y - kMargin)};
        const CanvasRect area{at, size};
        float cost = kInSightWeight * overlap(area, inSight);
        for (const CanvasRect& other : tappables()) cost += overlap(area, other);
        if (i == 0 || cost < bestCost) {
            best = at;
            bestCost = cost;
        }
    }
    placeAt(bubble, best);
}

}  // namespace game
