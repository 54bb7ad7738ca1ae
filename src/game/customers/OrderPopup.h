#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace game {

// A small list of the dishes of an order, one picture each, ticked off as they are served.
class OrderPopup : public engine::Component {
public:
    static constexpr const char* kDonePicture = "Images/done_order";

    std::vector<engine::Handle<engine::Image>> listFood;

    // Dish `id` shows the tick, pops and shrinks away.
    void SetDone(int id);
};

}  // namespace game
