#include <cstdint>

#include "engine/wxr_reader.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vellumark::fuzzing::QuietHost host;
    vellumark::parse_wordpress_xml(vellumark::fuzzing::write_input_file(data, size, ".xml"), host);
    return 0;
}
