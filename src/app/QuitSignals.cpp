/*
 * Turns the signals in kSignals into a flag that is polled, not acted on in the handler. The
 * constructor clears the flag, installs the handler and gives the headless runners quitRequested;
 * the destructor takes both away again but leaves the flag as it is.
 */
#include "app/QuitSignals.h"

#include <csignal>

#include "engine/scene/HeadlessRunner.h"

namespace app {
namespace {

volatile std::sig_atomic_t receivedSignal = 0;

extern "C" void recordSignal(int signal) {
    receivedSignal = signal;
}

bool quitRequested() {
    return receivedSignal != 0;
}

}  // namespace

QuitSignals::QuitSignals() {
    // Cleared before the handlers go in: clearing it afterwards could wipe out a signal that had
    // just arrived.
    receivedSignal = 0;
    struct sigaction action {};
    action.sa_handler = recordSignal;
    sigemptyset(&action.sa_mask);
    // Blocking calls go on rather than fail with EINTR; the frame loop notices the flag.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    // previous_[i] belongs to kSignals[i], the pairing the destructor relies on.
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &action, &previous_[i]);
    engine::HeadlessRunner::setStopCheck(quitRequested);
}

QuitSignals::~QuitSignals() {
    engine::HeadlessRunner::setStopCheck(nullptr);
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &previous_[i], nullptr);
}

int QuitSignals::received() {
    return receivedSignal;
}

std::string QuitSignals::name(int signal) {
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

}  // namespace app
