#pragma once

namespace vellumark {

// Lets SIGINT and SIGTERM ask a running conversion to stop instead of killing
// it: the first one is recorded and the signal's usual action restored, so a
// second one ends the program at once. SIGPIPE is ignored, so that a closed
// standard output is an error to handle, not the end of the program.
void install_interrupt_handlers();

// The signal that asked the conversion to stop, or 0.
int interrupting_signal();

}  // namespace vellumark
