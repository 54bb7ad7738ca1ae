#include "game/tutorial/TutorialStep.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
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
// The target's rectangle on the canvas: centre and size in canvas pixels.
struct CanvasRect {
    Vec2 centre;
    Vec2 size;
};

CanvasRect rectOf(const GameObject& object) {
    const engine::Transform& t = object.transform();
    const Vec2 scale = t.lossyScale();
    return {engine::canvasCentreOf(object),
            {std::abs(t.size().x * scale.x) * engine::space::kPixelsPerUnit,
             std::abs(t.size().y * scale.y) * engine::space::kPixelsPerUnit}};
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

Pose poseFor(const GameObject& object, const CanvasRect& rect) {
    const Vec2 half = rect.size * 0.5f;
    constexpr float kInset = 10.0f;
    // Food on its clock: from the side, leaving the clock above it in sight.
    if (CookingTimer::of(object)) {
        return {{rect.centre.x + half.x - kInset, rect.centre.y}, {-1, 0}, -90.0f};
    }
    // Over the upper half (customers, the top bar) from below, so it covers neither the order
    // bubbles nor the bar; elsewhere from above.
    if (rect.centre.y < engine::space::kCanvasHeight * 0.5f) {
        return {{rect.centre.x, rect.centre.y + half.y - kInset}, {0, -1}, 180.0f};
    }
    return {{rect.centre.x, rect.centre.y - half.y + kInset}, {0, 1}, 0.0f};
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

    const CanvasRect rect = rectOf(*object);
    const Pose pose = poseFor(*object, rect);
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
        const Vec2 size = bubble->transform().size() * engine::space::kPixelsPerUnit;
        const bool toTheLeft = handCentre.x > engine::space::kCanvasWidth * 0.62f;
        const float reach = 55.0f + kBubbleGap + size.x * 0.5f;
        Vec2 at{handCentre.x + (toTheLeft ? -reach : reach), handCentre.y};
        at.x = std::clamp(at.x, size.x * 0.5f + kMargin,
                          engine::space::kCanvasWidth - size.x * 0.5f - kMargin);
        // In a level the text stays below the customers, clear of their order bubbles.
        const float top = RestaurantManager::instance ? kOrdersBottom : kMargin;
        at.y = std::clamp(at.y, top + size.y * 0.5f,
                          engine::space::kCanvasHeight - size.y * 0.5f - kMargin);
        placeAt(*bubble, at);
    }
}

}  // namespace game
