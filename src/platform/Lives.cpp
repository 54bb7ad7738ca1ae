/*
 * Keeps the player's lives in the preference store and regrows them from elapsed clock time. Each
 * public call first runs refreshed, which charges the seconds since the last reading against the
 * infinite spell and the wait for the next life, then stamps the new reading time. fill, consume
 * and grantInfinite change the returned State and write it back with store. No timer runs: lives
 * are worked out when someone asks.
 */
#include "platform/Lives.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/World.h"

namespace platform {
namespace {

std::int64_t nowSeconds(engine::World& world) {
    return std::chrono::floor<std::chrono::seconds>(world.clock().now().time_since_epoch()).count();
}

std::optional<std::int64_t> parseSeconds(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text and trailing characters, as in "12x", give nullopt, and refreshed then counts no
    // time as passed.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Every reading goes through here, so skip the writes that would change nothing.
void storeInt(engine::PreferenceStore& prefs, const char* key, int value) {
    if (!prefs.hasKey(key) || prefs.getInt(key) != value) prefs.setInt(key, value);
}

}  // namespace

Lives::State Lives::refreshed(engine::World& world) {
    engine::PreferenceStore& prefs = *world.preferences();
    State state;
    // Without a stored count the State default of a full set stands, so a missing key differs from
    // a stored 0.
    if (prefs.hasKey(kCountKey)) state.count = std::clamp(prefs.getInt(kCountKey), 0, kMaxLives);
    state.nextLifeSeconds = prefs.getInt(kNextLifeKey);
    state.infiniteSeconds = std::max(0, prefs.getInt(kInfiniteKey));

    const std::int64_t now = nowSeconds(world);
    const std::optional<std::int64_t> lastSeen = parseSeconds(prefs.getString(kLastSeenKey));
    const std::int64_t elapsed = lastSeen ? std::max<std::int64_t>(0, now - *lastSeen) : 0;

    // The spell and the wait below use up the same elapsed seconds, so lives also regrow while a
    // spell runs.
    state.infiniteSeconds = clampToInt(std::max<std::int64_t>(0, state.infiniteSeconds - elapsed));
    if (state.count < kMaxLives) {
        // A wait outside (0, kSecondsPerLife] cannot have been stored by us: start it afresh.
        std::int64_t wait = state.nextLifeSeconds;
        if (wait <= 0 || wait > kSecondsPerLife) wait = kSecondsPerLife;
        if (elapsed >= wait) {
            // With 2 lives, 300 s to wait and 1600 s elapsed, beyond is 1300 and gained is 1 + 1 =
            // 2. That makes 4 lives, with 1200 - 100 = 1100 s left for the next.
            const std::int64_t beyond = elapsed - wait;
            const std::int64_t gained = 1 + beyond / kSecondsPerLife;
            // Summed in 64 bits and capped before the cast, so a long absence cannot overflow the
            // int.
            state.count = static_cast<int>(std::min<std::int64_t>(kMaxLives, state.count + gained));
            wait = kSecondsPerLife - beyond % kSecondsPerLife;
        } else {
            wait -= elapsed;
        }
        state.nextLifeSeconds = static_cast<int>(wait);
    }
    // Also drops the wait when the gain above has just filled the set.
    if (state.count >= kMaxLives) state.nextLifeSeconds = 0;

    const std::string nowText = std::to_string(now);
    // Stamped along with the state, so seconds already charged are not charged again. A clock that
    // went back is stamped too, and later readings count from there.
    if (prefs.getString(kLastSeenKey) != nowText) prefs.setString(kLastSeenKey, nowText);
    store(world, state);
    return state;
}

void Lives::store(engine::World& world, const State& state) {
    engine::PreferenceStore& prefs = *world.preferences();
    storeInt(prefs, kCountKey, state.count);
    storeInt(prefs, kNextLifeKey, state.nextLifeSeconds);
    storeInt(prefs, kInfiniteKey, state.infiniteSeconds);
}

int Lives::current(engine::World& world) {
    const State state = refreshed(world);
    return state.infiniteSeconds > 0 ? kMaxLives : state.count;
}

void Lives::fill(engine::World& world) {
    // Refreshing first means the infinite seconds written back are up to date.
    State state = refreshed(world);
    state.count = kMaxLives;
    state.nextLifeSeconds = 0;
    store(world, state);
}

bool Lives::consume(engine::World& world) {
    State state = refreshed(world);
    if (state.infiniteSeconds > 0) return true;
    if (state.count <= 0) return false;
    // The wait starts when the first life of a full set is spent.
    if (state.count == kMaxLives) state.nextLifeSeconds = kSecondsPerLife;
    --state.count;
    store(world, state);
    return true;
}

void Lives::grantInfinite(engine::World& world, int minutes) {
    State state = refreshed(world);
    // Negative minutes add nothing; the 64-bit product and clampToInt hold a huge grant at the
    // largest int.
    const std::int64_t added = static_cast<std::int64_t>(std::max(0, minutes)) * 60;
    state.infiniteSeconds = clampToInt(state.infiniteSeconds + added);
    store(world, state);
}

int Lives::infiniteSecondsLeft(engine::World& world) {
    return refreshed(world).infiniteSeconds;
}

int Lives::secondsToNextLife(engine::World& world) {
    return refreshed(world).nextLifeSeconds;
}

}  // namespace platform
