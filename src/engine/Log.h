#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The developer log: fixed lines the game writes for its developers, never shown to the
// player. Tests read it back; the app chooses what is echoed to stderr.
class Log {
public:
    void info(std::string_view text);
    void error(std::string_view text);

    const std::deque<LogEntry>& entries() const { return entries_; }
    // Number of entries whose text contains `fragment` (any level).
    std::size_t count(std::string_view fragment) const;
    std::size_t count(LogLevel level, std::string_view fragment) const;
    bool contains(std::string_view fragment) const { return count(fragment) > 0; }
    void clear() { entries_.clear(); }

    // Errors are echoed to stderr by default, info lines only when asked for.
    void setEcho(bool infoLines, bool errorLines);

    // Older entries are dropped beyond this many, so a long run cannot grow without bound.
    static constexpr std::size_t kMaxEntries = 4096;

private:
    void write(LogLevel level, std::string_view text);

    std::deque<LogEntry> entries_;
    bool echoInfo_ = false;
    bool echoErrors_ = true;
};

// The one developer log of the process.
Log& log();

}  // namespace engine
