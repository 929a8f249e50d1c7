/*
 * Formats the local clock, using the reentrant localtime variant of each platform.
 */
#include "base/clock_time.hpp"

#include <cstdio>
#include <ctime>

namespace vellumark {

namespace {

std::tm local_time_now() {
    const std::time_t now = std::time(nullptr);
    // Zeroed first, so a failed conversion yields midnight of 1900.
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local;
}

}  // namespace

std::string clock_time_now() {
    const std::tm local = local_time_now();
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

// tm_year counts years since 1900.
std::string current_year() { return std::to_string(local_time_now().tm_year + 1900); }

}  // namespace vellumark
