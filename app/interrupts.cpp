/*
 * Keeps the stopping signal in a sig_atomic_t that interrupting_signal reads; the handler only
 * stores it and resets the signal's action.
 */
#include "app/interrupts.hpp"

#include <csignal>

namespace vellumark {

namespace {

volatile std::sig_atomic_t received_signal = 0;

extern "C" void record_signal(int signal_number) {
    received_signal = signal_number;
    std::signal(signal_number, SIG_DFL);
}

}  // namespace

void install_interrupt_handlers() {
    std::signal(SIGINT, record_signal);
    std::signal(SIGTERM, record_signal);
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

int interrupting_signal() { return received_signal; }

}  // namespace vellumark
