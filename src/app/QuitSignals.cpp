#include "app/QuitSignals.h"

#include <signal.h>

#include <array>
#include <csignal>

namespace app::quitSignals {
namespace {

volatile std::sig_atomic_t receivedSignal = 0;

constexpr std::array kQuitSignals{SIGTERM, SIGINT, SIGHUP};

extern "C" void recordSignal(int signal) {
    receivedSignal = signal;
}

}  // namespace

void install() {
    struct sigaction action {};
    action.sa_handler = recordSignal;
    sigemptyset(&action.sa_mask);
    // Blocking calls go on rather than fail with EINTR; the frame loop notices the flag.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : kQuitSignals) sigaction(signal, &action, nullptr);
}

int received() {
    return receivedSignal;
}

std::string name(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "signal " + std::to_string(signal);
    }
}

}  // namespace app::quitSignals
