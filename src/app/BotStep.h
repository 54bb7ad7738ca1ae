#pragma once

#include "engine/core/GameObject.h"
#include "engine/scene/HeadlessRunner.h"

namespace app {

// One step of a bot's play: its tap (a press and a release, one frame each) or a frame
// passing. The frames it took.
template <typename Bot>
int stepWith(engine::HeadlessRunner& runner, Bot& bot) {
    if (engine::GameObject* target = bot.nextTap()) {
        runner.tap(*target);
        return 2;
    }
    runner.frames(1);
    return 1;
}

}  // namespace app
