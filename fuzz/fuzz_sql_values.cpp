/*
 * Passes arbitrary bytes straight to parse_sql_values and discards the result, to surface crashes.
 */
#include <cstdint>
#include <string>

#include "readers/sql_values.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vellumark::parse_sql_values(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
