#pragma once

#include <functional>
#include <thread>

namespace vellumark {

// Starts `work` on a thread of its own where one can run beside the caller's;
// returns a thread that is not joinable, and leaves `work` to the caller,
// where none can (one processor, or no thread to be had).
std::jthread start_helper_thread(std::function<void()> work);

}  // namespace vellumark
