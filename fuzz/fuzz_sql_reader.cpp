/*
 * Parses arbitrary bytes as a WordPress SQL dump, written first to a per-process .sql file,
 * discarding all reports.
 */
#include <cstdint>

#include "fuzz/fuzz_support.hpp"
#include "readers/sql_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vellumark::fuzzing::QuietHost host;
    vellumark::parse_wordpress_sql(vellumark::fuzzing::write_input_file(data, size, ".sql"), host);
    return 0;
}
