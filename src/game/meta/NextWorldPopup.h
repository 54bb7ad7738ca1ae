#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

// The signpost at a world's end on the map: names the next restaurant to open (the one after
// the highest unlocked) and how it opens, with a way to buy it now; once every restaurant is
// open it says so.
class NextWorldPopup : public engine::Component {
public:
    // The restaurant named, or 0 when every one is open.
    int NextRestaurant = 0;
    engine::Handle<engine::Label> RestaurantName;
    engine::Handle<engine::Label> Message;
    engine::Handle<engine::Image> RestaurantImage;
    engine::Handle<engine::GameObject> btnUnlockNow;

    // Makes the next restaurant (level 1) the current one and opens its pre-play popup with
    // the unlock popup over it.
    void unlockNow();
    void closePopup();

protected:
    void start() override;
};

}  // namespace game
