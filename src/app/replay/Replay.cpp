/*
 * Converts a replay to JSON lines and back, and checks everything it reads before handing it over.
 * Writing puts out a header, the frame runs in batches, the events and an end line. Reading goes
 * line by line: the header must come first and the end last, and small accessors fetch each field
 * or throw Damaged with a reason. The line loop adds the line number to that reason, and the
 * public reader turns it into an error text. Writer and reader share the field names and name
 * tables, so a change on one side needs its match on the other.
 */
#include "app/replay/Replay.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/replay/StoreJson.h"

namespace app::replay {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any level played, small enough that a hostile file costs little.
constexpr std::size_t kMaxFileBytes = 64u << 20;
constexpr std::size_t kMaxLineBytes = 4u << 20;
// Counted in open brackets and braces: the outcome object in an end line already sits at depth 3,
// inside the line's object and the \"end\" object.
constexpr int kMaxDepth = 8;
constexpr long long kMaxFrames = 8'000'000;  // over 15 hours at 144 frames a second
constexpr std::size_t kMaxEvents = 2'000'000;
constexpr std::int64_t kMaxFrameMicros = 24LL * 3600 * 1'000'000;  // a suspended laptop
// Runs per frames line, so that no line grows long.
constexpr std::size_t kRunsPerLine = 4096;

// Used in both directions, by nameOf when writing and by valueNamed when reading. The texts are
// part of the file format: renaming one makes existing files with the former name unreadable.
constexpr std::array<std::pair<Event::Kind, const char*>, 7> kKindNames{{
    {Event::Kind::Down, "down"},
    {Event::Kind::Move, "move"},
    {Event::Kind::Up, "up"},
    {Event::Kind::Key, "key"},
    {Event::Kind::Pause, "pause"},
    {Event::Kind::Resume, "resume"},
    {Event::Kind::Screen, "screen"},
}};
constexpr std::array<std::pair<engine::Key, const char*>, 2> kKeyNames{{
    {engine::Key::Escape, "escape"},
    {engine::Key::Back, "back"},
}};

// Thrown inside the reader with what is wrong; never leaves it.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename Enum, std::size_t N>
const char* nameOf(const std::array<std::pair<Enum, const char*>, N>& names, Enum value) {
    for (const auto& [v, name] : names)
        if (v == value) return name;
    // A value absent from the table is written under the first name, so a new enum value needs its
    // own entry or it would read back as another kind.
    return names.front().second;
}

template <typename Enum, std::size_t N>
Enum valueNamed(const std::array<std::pair<Enum, const char*>, N>& names, const std::string& name,
                const char* what) {
    // Unlike writing, reading has no fallback: a name outside the table refuses the file.
    for (const auto& [v, n] : names)
        if (name == n) return v;
    throw Damaged(std::string("unknown ") + what + " \"" + name + "\"");
}

std::string hex(std::uint64_t value) {
    // Sixteen digits and the terminating zero. The value 255 becomes \"00000000000000ff\", which
    // startFrom parses in base 16.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The keys must stay the same as those timeFrom asks for, since it requires each of them.
Json timeJson(const engine::Time::State& t) {
    return {{"deltaTime", t.deltaTime},
            {"unscaledDeltaTime", t.unscaledDeltaTime},
            {"timeScale", t.timeScale},
            {"time", t.time},
            {"unscaledTime", t.unscaledTime},
            {"realtime", t.realtime},
            {"fixedAccumulator", t.fixedAccumulator},
            {"frameCount", t.frameCount}};
}

Json eventJson(const Event& e) {
    // The kind decides which further fields are written, and eventFrom expects the same set for
    // it. Pause and resume carry nothing beyond frame and kind.
    Json event{{"frame", e.frame}, {"kind", nameOf(kKindNames, e.kind)}};
    switch (e.kind) {
        case Event::Kind::Down:
        case Event::Kind::Move:
        case Event::Kind::Up:
            event["at"] = {e.at.x, e.at.y};
            event["pointer"] = e.pointer;
            // Left out when the press hit nothing; the reader then keeps the default empty text,
            // so the event still compares equal after a round trip.
            if (!e.target.empty()) event["target"] = e.target;
            break;
        case Event::Kind::Key:
            event["key"] = nameOf(kKeyNames, e.key);
            break;
        case Event::Kind::Screen:
            // A screen change keeps its size in the same member as a pointer position, but under
            // another key.
            event["size"] = {e.at.x, e.at.y};
            break;
        case Event::Kind::Pause:
        case Event::Kind::Resume:
            break;
    }
    return event;
}

// Reading: each accessor names the field it misses.
const Json& field(const Json& object, const char* name) {
    // Checked before the lookup, so a list or a bare number in place of an object is reported with
    // the name of the field that was wanted.
    if (!object.is_object()) throw Damaged(std::string("an object was expected for ") + name);
    const auto found = object.find(name);
    if (found == object.end()) throw Damaged(std::string("no \"") + name + "\"");
    return *found;
}

// Both limits are inclusive. An integral Number accepts only JSON integers, so 3.0 is refused
// where 3 is expected; a floating Number accepts either form.
template <typename Number>
Number number(const Json& object, const char* name, Number lowest, Number highest) {
    const Json& value = field(object, name);
    if constexpr (std::is_integral_v<Number>) {
        if (!value.is_number_integer())
            throw Damaged(std::string("\"") + name + "\" is no whole number");
    } else if (!value.is_number()) {
        throw Damaged(std::string("\"") + name + "\" is no number");
    }
    const auto n = value.get<Number>();
    if (n < lowest || n > highest) throw Damaged(std::string("\"") + name + "\" is out of range");
    return n;
}

int anInt(const Json& object, const char* name) {
    return number<int>(object, name, std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max());
}

double aDouble(const Json& object, const char* name) {
    return number<double>(object, name, -std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::max());
}

std::string aString(const Json& object, const char* name) {
    const Json& value = field(object, name);
    if (!value.is_string()) throw Damaged(std::string("\"") + name + "\" is no text");
    return value.get<std::string>();
}

engine::Vec2 aPoint(const Json& object, const char* name) {
    const Json& value = field(object, name);
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw Damaged(std::string("\"") + name + "\" is no pair of numbers");
    const auto x = value[0].get<double>();
    const auto y = value[1].get<double>();
    constexpr double kFar = 1e9;
    // Written as a negated \"less than\" so that a value which compares false to everything is
    // refused too. The bound is tested on the doubles, before they are narrowed to float.
    if (!(std::abs(x) < kFar && std::abs(y) < kFar))
        throw Damaged(std::string("\"") + name + "\" is out of range");
    return {static_cast<float>(x), static_cast<float>(y)};
}

engine::Time::State timeFrom(const Json& t) {
    engine::Time::State state;
    // A float is written as the double of equal value, so narrowing it here restores the float
    // that was recorded.
    state.deltaTime = static_cast<float>(aDouble(t, "deltaTime"));
    state.unscaledDeltaTime = static_cast<float>(aDouble(t, "unscaledDeltaTime"));
    state.timeScale = static_cast<float>(aDouble(t, "timeScale"));
    state.time = aDouble(t, "time");
    state.unscaledTime = aDouble(t, "unscaledTime");
    state.realtime = aDouble(t, "realtime");
    state.fixedAccumulator = aDouble(t, "fixedAccumulator");
    state.frameCount =
        number<std::uint64_t>(t, "frameCount", 0, std::numeric_limits<std::uint64_t>::max());
    return state;
}

game::LevelOutcome outcomeFrom(const Json& o) {
    game::LevelOutcome outcome;
    outcome.result = aString(o, "result");
    outcome.loseType = anInt(o, "loseType");
    outcome.stars = anInt(o, "stars");
    outcome.coins = anInt(o, "coins");
    outcome.gems = anInt(o, "gems");
    outcome.xp = anInt(o, "xp");
    outcome.customersServed = anInt(o, "customersServed");
    outcome.customersLeftUnserved = anInt(o, "customersLeftUnserved");
    outcome.dishesServed = anInt(o, "dishesServed");
    outcome.foodBurned = anInt(o, "foodBurned");
    return outcome;
}

StoreValues storeFrom(const Json& object, const char* name) {
    StoreValues values;
    // storeFromJson reports failure through its returned text, and an empty text means success.
    // The failure is rethrown with the field's name in front, as the other accessors do.
    if (std::string error = storeFromJson(field(object, name), values); !error.empty())
        throw Damaged(std::string("\"") + name + "\": " + error);
    return values;
}

Start startFrom(const Json& header) {
    // Format and version are checked before the other fields, so a file of another version is
    // reported as such and not as one that lacks some field.
    if (!header.is_object() || header.value("format", "") != kFormatName)
        throw Damaged("it is no brasova replay (its first line is no replay header)");
    const int version = anInt(header, "version");
    if (version != kFormatVersion)
        throw Damaged("its format version is " + std::to_string(version) + ", this game reads " +
                      std::to_string(kFormatVersion));
    Start start;
    start.game = aString(header, "game");
    start.data = aString(header, "data");
    start.scene = aString(header, "scene");
    // The same test by which the recorder decides to begin a level, so a replay cannot start in a
    // scene the recorder would have ignored.
    if (!game::restaurantOfLevelScene(start.scene))
        throw Damaged("\"" + start.scene + "\" is no level scene");
    start.restaurant = anInt(header, "restaurant");
    start.level = anInt(header, "level");
    const std::string random = aString(header, "random");
    // stoull stops quietly at the first character that is no digit, so the count it used must
    // equal the whole length: \"12xz\" uses 2 of 4 and is refused. No digits or too large a value
    // throws, which resets the count to 0. Empty text needs its own test, since there 0 would
    // equal the length.
    std::size_t used = 0;
    try {
        start.random = std::stoull(random, &used, 16);
    } catch (const std::exception&) {
        used = 0;
    }
    if (random.empty() || used != random.size()) throw Damaged("\"random\" is no hex number");
    start.time = timeFrom(field(header, "time"));
    start.clockMicros =
        number<std::int64_t>(header, "clock", std::numeric_limits<std::int64_t>::min(),
                             std::numeric_limits<std::int64_t>::max());
    // Held to the same range as a recorded frame, from zero up to one day.
    start.activationMicros = number<std::int64_t>(header, "activationFrame", 0, kMaxFrameMicros);
    start.screen = aPoint(header, "screen");
    start.store = storeFrom(header, "store");
    return start;
}

void addFrames(const Json& line, Replay& replay, long long& frames) {
    const Json& runs = field(line, "frames");
    if (!runs.is_array()) throw Damaged("\"frames\" is no list");
    for (const Json& run : runs) {
        // A bare number is one frame and a pair is a length with its count: [[16667,3],16700]
        // means three frames of 16,667 microseconds and one of 16,700.
        const bool alone = run.is_number_integer();
        if (!alone && (!run.is_array() || run.size() != 2 || !run[0].is_number_integer() ||
                       !run[1].is_number_integer()))
            throw Damaged("a frame is no whole number nor a pair of them");
        const auto micros = (alone ? run : run[0]).get<std::int64_t>();
        const auto count = alone ? 1LL : run[1].get<long long>();
        // The count is compared with what is left of the limit instead of being added first, so
        // the sum cannot overflow. With 7,999,999 frames read, a count of 2 exceeds the remaining
        // 1 and is refused. The limit also makes the cast to int below lossless.
        if (micros < 0 || micros > kMaxFrameMicros || count < 1 || count > kMaxFrames - frames)
            throw Damaged("a frame run is out of range");
        frames += count;
        replay.frames.push_back({micros, static_cast<int>(count)});
    }
}

Event eventFrom(const Json& e) {
    Event event;
    // Only a coarse limit; readLines compares the frame with the real total once the end line is
    // known.
    event.frame = number<int>(e, "frame", 0, static_cast<int>(kMaxFrames));
    event.kind = valueNamed(kKindNames, aString(e, "kind"), "event kind");
    switch (event.kind) {
        case Event::Kind::Down:
        case Event::Kind::Move:
        case Event::Kind::Up:
            event.at = aPoint(e, "at");
            event.pointer = number<int>(e, "pointer", 0, 64);
            if (e.contains("target")) event.target = aString(e, "target");
            break;
        case Event::Kind::Key:
            event.key = valueNamed(kKeyNames, aString(e, "key"), "key");
            break;
        case Event::Kind::Screen:
            event.at = aPoint(e, "size");
            break;
        case Event::Kind::Pause:
        case Event::Kind::Resume:
            break;
    }
    return event;
}

End endFrom(const Json& e) {
    End end;
    end.frames = number<int>(e, "frames", 0, static_cast<int>(kMaxFrames));
    end.reason = aString(e, "reason");
    // These are the two reasons the recorder passes to finish(); a new one must be added here or
    // its files will not load.
    if (end.reason != "left" && end.reason != "quit")
        throw Damaged("unknown end reason \"" + end.reason + "\"");
    end.outcome = outcomeFrom(field(e, "outcome"));
    end.store = storeFrom(e, "store");
    return end;
}

// Deep nesting is refused before the parser sees it.
bool nestsTooDeep(std::string_view line) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets within text are not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Runs through three states: before the header, between header and end, and after the end. In the
// middle state frame and event lines may come in any mixture, because each event names its frame
// by number.
Replay readLines(std::string_view text) {
    if (text.size() > kMaxFileBytes) throw Damaged("it is larger than any replay");
    Replay replay;
    bool haveStart = false;
    bool haveEnd = false;
    long long frames = 0;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t next = text.find('\n', at);
        // A last line without a line break is still read; the position then passes the end of the
        // text and the loop stops.
        if (next == std::string_view::npos) next = text.size();
        const std::string_view line = text.substr(at, next - at);
        at = next + 1;
        ++lineNumber;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        // Blank lines are ignored wherever they stand, even after the end line, but they still
        // count towards the line numbers in messages.
        if (line.empty()) continue;
        if (haveEnd) throw Damaged(where + "more follows the end line");
        if (line.size() > kMaxLineBytes) throw Damaged(where + "the line is too long");
        if (nestsTooDeep(line)) throw Damaged(where + "the line nests too deep");
        // Asked not to throw, the parser returns a discarded value for bad text, so the message
        // can depend on whether a header was already read.
        const Json json = Json::parse(line, nullptr, false);
        if (json.is_discarded()) {
            throw Damaged(haveStart
                              ? where + "it is no JSON (a cut-off or altered line)"
                              : std::string("it is no brasova replay (its first line is no JSON)"));
        }
        try {
            if (!haveStart) {
                replay.start = startFrom(json);
                haveStart = true;
            } else if (json.contains("frames")) {
                addFrames(json, replay, frames);
            } else if (json.contains("event")) {
                if (replay.events.size() >= kMaxEvents) throw Damaged("too many events");
                replay.events.push_back(eventFrom(field(json, "event")));
                // Equal frames are allowed, as several events can fall in one frame; only a step
                // backwards is refused.
                if (replay.events.size() > 1 &&
                    replay.events.back().frame < replay.events[replay.events.size() - 2].frame)
                    throw Damaged("the events are out of order");
            } else if (json.contains("end")) {
                replay.end = endFrom(field(json, "end"));
                haveEnd = true;
            } else {
                throw Damaged("a line of no known kind");
            }
        } catch (const Damaged& e) {
            throw Damaged(lineNumber == 1 && !haveStart ? std::string(e.what()) : where + e.what());
        } catch (const nlohmann::json::exception& e) {
            throw Damaged(where + e.what());
        }
    }
    if (!haveStart) throw Damaged("it is empty");
    if (!haveEnd) throw Damaged("it is cut off: it has no end line");
    // Finds frame lines that were lost or altered although each remaining line is valid by itself.
    if (frames != replay.end.frames)
        throw Damaged("it holds " + std::to_string(frames) + " frames, its end line says " +
                      std::to_string(replay.end.frames));
    // The events are in order, so checking the last one covers them all. A frame equal to the
    // total is valid: it belongs to input delivered after the last step, when the recorder already
    // names the next frame.
    if (!replay.events.empty() && replay.events.back().frame > replay.end.frames)
        throw Damaged("an event comes after the last frame");
    return replay;
}

}  // namespace

float frameSeconds(std::int64_t micros) {
    // Divided as a double and rounded to float once, so 16,667 gives the float nearest to
    // 0.016667.
    return static_cast<float>(static_cast<double>(micros) / 1e6);
}

void appendFrame(std::vector<FrameRun>& frames, std::int64_t micros) {
    // Only neighbouring frames are joined, which keeps their order: 16667, 16667, 16700, 16667
    // becomes three runs with counts 2, 1 and 1.
    if (!frames.empty() && frames.back().micros == micros) {
        ++frames.back().count;
    } else {
        frames.push_back({micros, 1});
    }
}

// The reader relies on the header being the first line and the end the last, so a file cut short
// is recognised by its missing end.
std::string toJsonLines(const Replay& replay) {
    const Start& s = replay.start;
    const Json header{{"format", kFormatName},
                      {"version", kFormatVersion},
                      {"game", s.game},
                      {"data", s.data},
                      {"scene", s.scene},
                      {"restaurant", s.restaurant},
                      {"level", s.level},
                      {"random", hex(s.random)},
                      {"time", timeJson(s.time)},
                      {"clock", s.clockMicros},
                      {"activationFrame", s.activationMicros},
                      {"screen", {s.screen.x, s.screen.y}},
                      {"store", storeToJson(s.store)}};
    std::string text = header.dump() + '\n';
    // With 10,000 runs this writes three lines of 4096, 4096 and 1808 runs. With none it writes no
    // frames line, which the reader accepts if the end line says 0.
    for (std::size_t first = 0; first < replay.frames.size(); first += kRunsPerLine) {
        Json runs = Json::array();
        const std::size_t last = std::min(replay.frames.size(), first + kRunsPerLine);
        for (std::size_t i = first; i < last; ++i) {
            const FrameRun& run = replay.frames[i];
            // The bare and paired forms are those addFrames tells apart.
            if (run.count == 1) {
                runs.push_back(run.micros);
            } else {
                runs.push_back({run.micros, run.count});
            }
        }
        text += Json{{"frames", std::move(runs)}}.dump() + '\n';
    }
    for (const Event& event : replay.events)
        text += Json{{"event", eventJson(event)}}.dump() + '\n';
    const End& e = replay.end;
    const Json end{{"end",
                    {{"frames", e.frames},
                     {"reason", e.reason},
                     {"outcome", outcomeToJson(e.outcome)},
                     {"store", storeToJson(e.store)}}}};
    return text + end.dump() + '\n';
}

ReadResult fromJsonLines(std::string_view text) {
    try {
        return {readLines(text), {}};
    } catch (const Damaged& e) {
        return {std::nullopt, e.what()};
    } catch (const std::exception& e) {
        return {std::nullopt, std::string("it cannot be read: ") + e.what()};
    }
}

ReadResult readReplayFile(const std::filesystem::path& file) {
    std::error_code error;
    // The size is checked before any memory is taken for the content. An empty file passes here
    // and is refused by the line reader as empty.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return {std::nullopt, "it cannot be read (" + error.message() + ")"};
    if (size > kMaxFileBytes) return {std::nullopt, "it is larger than any replay"};
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // Fails when the file could not be opened or holds fewer bytes than its size said a moment
    // ago.
    if (!in.read(text.data(), static_cast<std::streamsize>(size)))
        return {std::nullopt, "it cannot be read"};
    return fromJsonLines(text);
}

std::string mismatch(const Start& start, std::string_view game, std::string_view data) {
    std::string differs;
    // Both differences are collected into one sentence, data first and joined by \"and\". The
    // common opening is added only when there is something to report.
    if (start.data != data) {
        differs = "other game data (data files fingerprint " + start.data + ", this game's " +
                  std::string(data) + ")";
    }
    if (start.game != game) {
        if (!differs.empty()) differs += " and ";
        differs += "another game version (" + start.game + ", this is " + std::string(game) + ")";
    }
    return differs.empty() ? differs : "it was recorded with " + differs;
}

}  // namespace app::replay
