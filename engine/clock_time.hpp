#pragma once

#include <string>

namespace vellumark {

// The local time of day as "HH:MM:SS", 24-hour: the prefix of a log line.
std::string clock_time_now();

}  // namespace vellumark
