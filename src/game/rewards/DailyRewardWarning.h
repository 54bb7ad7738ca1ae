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
    static constexpr const char* kButton = "DailyRewardsButton";
    static constexpr const char* kSign = "WarningSign";

    engine::Handle<engine::GameObject> warningSign;
    void hideWarningSign();
    // The map's calendar button: the badge hidden, the calendar opened.
    void openCalendar();

    // The calendar button under `canvas`, with its badge: the map only opens the calendar by
    // itself at one level, so a player reaches it here every other day.
    static DailyRewardWarning& build(engine::GameObject& canvas);

protected:
    void start() override;
};

}  // namespace game
