#pragma once

#include "engine/core/Component.h"

namespace game {

// The very first launch: a player who has never started the game goes straight into the
// first level of the first restaurant, under the loading overlay. Any later start removes
// this object and leaves the scene as it is.
class InitialLoading : public engine::Component {
public:
    static constexpr const char* kFirstScene = "Restaurant1";

protected:
    void start() override;
};

}  // namespace game
