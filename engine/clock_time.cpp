/*
 * Reads the current time, breaks it into local fields with the platform's thread-safe call, and
 * formats hour, minute and second as two digits each.
 */
#include "engine/clock_time.hpp"

#include <cstdio>
#include <ctime>

namespace vellumark {

std::string clock_time_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

}  // namespace vellumark
