/*
 * Moves a scroll view once, without animation, to a button found by name. awake() collects the
 * scroll view, content and mask handles that CenterOnItem() cannot work without, so it has to run
 * before start(), which builds the button's name and looks it up below LevelsContainer.
 * CenterOnItem() then measures how far the button's centre is from the mask's and turns that
 * distance into a shift of the normalised scroll position.
 */
#include "game/map/ScrollSnapNew.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/RectMask.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"

namespace game {
namespace {

// The object itself or the first object below it, active or not, that clips: depth first,
// in sibling order.
engine::GameObject* firstMask(engine::GameObject& object) {
    if (object.getComponent<engine::RectMask>()) return &object;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (engine::GameObject* found = firstMask(object.child(i))) return found;
    }
    return nullptr;
}

// One axis of the normalised move: none where the content has no room to travel.
float share(float distance, float travel) {
    // Travel is zero or negative when the content is no larger than the view; dividing by it would
    // give an infinite or reversed move.
    return travel > 0.0f ? distance / travel : 0.0f;
}

}  // namespace

void ScrollSnapNew::awake() {
    mScrollTransform = gameObject().handle();
    if (auto* scroll = engine::requireComponent<engine::ScrollView>(gameObject())) {
        mScrollRect = scroll->handleAs<engine::ScrollView>();
        mContent = scroll->content;
    }
    if (!maskTransform) {
        if (engine::GameObject* mask = firstMask(gameObject())) maskTransform = mask->handle();
    }
}

void ScrollSnapNew::start() {
    engine::World& w = world();
    const int unlocked = GlobalFunctions::getUnlockedRestaurant(w);
    const int level = LevelsSet::getCurrentLevelRestaurant(w);
    // With blocks of 50 levels, unlocked restaurant 3 and level 7 would give 7 + 2 * 50 = 107. In
    // the first restaurant the level already is the global number.
    nbrItemToScroll = unlocked >= 2
                          ? level + (unlocked - 1) * GameConstant::RESTAURANT_MAX_LEVELS_OVERALL
                          : level;
    const engine::GameObject* container = LevelsContainer.get();
    if (!container) {
        engine::log().error("ScrollSnapNew: no LevelsContainer on " + engine::pathOf(gameObject()));
        return;
    }
    if (const engine::GameObject* target =
            engine::require(*container, "Level" + std::to_string(nbrItemToScroll))) {
        CenterOnItem(*target);
    }
}

engine::Vec2 ScrollSnapNew::GetWidgetWorldPoint(const engine::GameObject& target) {
    const engine::Transform& t = target.transform();
    // The way from the pivot to the centre: a 200 by 100 rectangle with its pivot at (0, 0) gives
    // (100, 50), one with a central pivot gives (0, 0).
    const engine::Vec2 toCentre{(0.5f - t.pivot().x) * t.size().x,
                                (0.5f - t.pivot().y) * t.size().y};
    const engine::Vec2 local = t.localPosition() + toCentre;
    const engine::GameObject* parent = target.parent();
    // The local position is expressed in the parent's space, so the parent's matrix takes it to
    // the world; a root object's is used as it stands.
    return parent ? parent->transform().worldMatrix().apply(local) : local;
}

engine::Vec2 ScrollSnapNew::GetWorldPointInWidget(const engine::GameObject& target,
                                                  engine::Vec2 worldPoint) {
    return target.transform().worldMatrix().inverse().apply(worldPoint);
}

void ScrollSnapNew::CenterOnItem(const engine::GameObject& target) {
    engine::ScrollView* scroll = mScrollRect.get();
    const engine::GameObject* content = mContent.get();
    const engine::GameObject* mask = maskTransform.get();
    const engine::GameObject* view = mScrollTransform.get();
    if (!scroll || !content || !mask || !view) {
        engine::log().error("ScrollSnapNew: " + engine::pathOf(gameObject()) +
                            " lacks its scroll view, content or mask");
        return;
    }
    // Both centres are brought into the view's space, so that their difference can be divided by
    // the sizes used below.
    const engine::Vec2 itemCentre = GetWorldPointInWidget(*view, GetWidgetWorldPoint(target));
    const engine::Vec2 maskCentre = GetWorldPointInWidget(*view, GetWidgetWorldPoint(*mask));
    engine::Vec2 d = maskCentre - itemCentre;
    // An axis the view does not scroll gets no shift.
    if (!scroll->horizontal) d.x = 0;
    if (!scroll->vertical) d.y = 0;
    const engine::Vec2 room = content->transform().size() - view->transform().size();
    // On one axis, content 3000 and view 1000 leave 2000 to travel. A button 500 to the right of
    // the mask's centre gives d = -500 and n = -0.25, so a position of 0.2 becomes 0.45.
    const engine::Vec2 n{share(d.x, room.x), share(d.y, room.y)};
    // The engine's scroll view always keeps its content within reach: the clamped case.
    const engine::Vec2 p = scroll->normalizedPosition() - n;
    // Near either end of the strip the limit wins, and the button ends up off centre.
    scroll->setNormalizedPosition({std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)});
}

}  // namespace game
