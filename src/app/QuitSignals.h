#pragma once

#include <signal.h>

#include <array>
#include <string>

namespace app {

// While it lives, SIGTERM, SIGINT and SIGHUP (a closed terminal) ask the game to save and
// quit. Their handler only records the signal, all a handler may safely do; the window's
// frame loop looks at it between frames, and every headless runner stops before its next
// frame. The handler is for one signal: a second one ends a game that no longer reaches its
// next frame the usual way. Going, it puts back the handlers it found.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal that asked the game to quit; 0 while none has.
    static int received();
    // "SIGTERM" for SIGTERM.
    static std::string name(int signal);

private:
    static constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

    std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace app
