/*
 * Schedules its own object's destruction when it starts, after `seconds`.
 */
#include "engine/core/TimedDestroy.h"

#include "engine/core/World.h"

namespace engine {

void TimedDestroy::start() {
    invoke("TimedDestroy", seconds, [this] { world().destroy(gameObject()); });
}

}  // namespace engine
