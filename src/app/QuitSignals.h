#pragma once

#include <string>

namespace app::quitSignals {

// SIGTERM, SIGINT and SIGHUP (a closed terminal) ask the game to save and quit. Their handler
// only records the signal, all a handler may safely do; the frame loops look at it between
// frames. The handler is for one signal: a second one ends a game that no longer reaches its
// next frame the usual way.
void install();

// The signal that asked the game to quit; 0 while none has.
int received();

// "SIGTERM" for SIGTERM.
std::string name(int signal);

}  // namespace app::quitSignals
