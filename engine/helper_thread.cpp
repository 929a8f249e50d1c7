/*
 * Returns an empty jthread and leaves the work unrun when there is one hardware thread or when
 * starting a thread throws.
 */
#include "engine/helper_thread.hpp"

#include <system_error>

namespace vellumark {

std::jthread start_helper_thread(std::function<void()> work) {
    if (std::thread::hardware_concurrency() == 1) {
        return {};
    }
    try {
        return std::jthread(std::move(work));
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace vellumark
