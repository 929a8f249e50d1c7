/*
 * Parses arbitrary bytes as a WordPress XML export, written first to a per-process .xml file,
 * discarding all reports.
 */
#include <cstdint>

#include "fuzz/fuzz_support.hpp"
#include "readers/wxr_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vellumark::fuzzing::QuietHost host;
    vellumark::parse_wordpress_xml(vellumark::fuzzing::write_input_file(data, size, ".xml"), host);
    return 0;
}
