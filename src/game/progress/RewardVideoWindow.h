#pragma once

namespace engine {
class World;
}

namespace game {

// A count of rewarded videos with the moment of the last one, stored under two keys. Once
// the count reaches `testedFrom`, a read kWindowHours after the last video sets it back to 0;
// below that the window is never tested, so such a count does not run out.
struct RewardVideoWindow {
    static constexpr double kWindowHours = 2.0;

    const char* countKey;
    const char* momentKey;
    int testedFrom;

    // Hours since the last counted video, or 0 while the window is not tested.
    double hoursPassed(engine::World& world) const;
    // The count, after resetting it when the window has run out.
    int count(engine::World& world) const;
    // Adds to the count (of a run-out window: to 0) and stamps the present as the last video.
    void add(engine::World& world, int number) const;
};

}  // namespace game
