/*
 * Keeps a bounded list of log lines in memory and echoes them to stderr as configured. info and
 * error both go through write, and the counts search what is still held.
 */
#include "engine/Log.h"

#include <algorithm>
#include <iostream>

namespace engine {

void Log::info(std::string_view text) {
    write(LogLevel::Info, text);
}

void Log::error(std::string_view text) {
    write(LogLevel::Error, text);
}

// Counts entries, not occurrences: a fragment found twice in one line adds 1. Dropped entries no
// longer count.
std::size_t Log::count(std::string_view fragment) const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(),
        [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; }));
}

std::size_t Log::count(LogLevel level, std::string_view fragment) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
            return e.level == level && e.text.find(fragment) != std::string::npos;
        }));
}

void Log::setEcho(bool infoLines, bool errorLines) {
    echoInfo_ = infoLines;
    echoErrors_ = errorLines;
}

void Log::write(LogLevel level, std::string_view text) {
    // Makes room before adding, so the list never exceeds kMaxEntries.
    if (entries_.size() >= kMaxEntries) entries_.pop_front();
    entries_.push_back({level, std::string(text)});
    if (level == LogLevel::Error && echoErrors_) std::cerr << "error: " << text << '\n';
    if (level == LogLevel::Info && echoInfo_) std::cerr << text << '\n';
}

Log& log() {
    // Created on the first call, so other static initialisers can log too.
    static Log theLog;
    return theLog;
}

}  // namespace engine
