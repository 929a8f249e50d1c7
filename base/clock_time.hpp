#pragma once

#include <string>

namespace vellumark {

// The local time of day as "HH:MM:SS", 24-hour: the prefix of a log line.
std::string clock_time_now();

// The current year of the local clock, in decimal digits.
std::string current_year();

}  // namespace vellumark
