#pragma once

#include "engine/core/GameObject.h"
#include "engine/scene/HeadlessRunner.h"

namespace app {

// One step of a bot's play: its tap where its finger lands (a press and a release, one frame
// each) or a frame passing. The frames it took.
template <typename Bot>
int stepWith(engine::HeadlessRunner& runner, Bot& bot) {
    if (bot.nextTap()) {
        runner.tapAt(bot.tapPoint());
        return 2;
    }
    runner.frames(1);
    return 1;
}

}  // namespace app
