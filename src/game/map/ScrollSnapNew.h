#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class GameObject;
}

namespace game {

// Brings the map strip to the player's level when the map opens: on the scroll view's
// object, it centres the level button of the highest unlocked restaurant's block in the mask.
class ScrollSnapNew : public engine::Component {
public:
    // The viewport that clips the strip; when the scene leaves it unset, the first RectMask
    // on this object or below it.
    engine::Handle<engine::GameObject> maskTransform;
    engine::Handle<engine::ScrollView> mScrollRect;
    engine::Handle<engine::GameObject> mScrollTransform;
    engine::Handle<engine::GameObject> mContent;
    engine::Handle<engine::GameObject> LevelsContainer;
    // Global number of the button to centre.
    int nbrItemToScroll = 1;

    // Scrolls at once so that `target`'s rectangle is centred in the mask, as far as the
    // content reaches.
    void CenterOnItem(const engine::GameObject& target);
    // The world position of the centre of `target`'s rectangle.
    static engine::Vec2 GetWidgetWorldPoint(const engine::GameObject& target);
    // `worldPoint` in `target`'s local space.
    static engine::Vec2 GetWorldPointInWidget(const engine::GameObject& target,
                                              engine::Vec2 worldPoint);

protected:
    void awake() override;
    void start() override;
};

}  // namespace game
