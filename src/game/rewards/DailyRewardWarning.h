#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The badge on whatever opens the calendar: shown while a daily reward waits.
class DailyRewardWarning : public engine::Component {
public:
    engine::Handle<engine::GameObject> warningSign;
    void hideWarningSign();

protected:
    void start() override;
};

}  // namespace game
