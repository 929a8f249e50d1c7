#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/text.hpp"
#include "engine/utf8_check.hpp"

namespace {

// Well-formed exactly when decoding and encoding again gives the same bytes.
bool survives_decoding(std::string_view bytes) {
    std::string again;
    for (std::size_t pos = 0; pos < bytes.size();) {
        vellumark::text::append_utf8(again, vellumark::text::decode_next(bytes, pos));
    }
    return again == bytes;
}

}  // namespace

// Every way of checking UTF-8 agrees with decoding on any bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool expected = survives_decoding(bytes);
    if (vellumark::text::is_valid_utf8_by_automaton(bytes) != expected) {
        std::abort();
    }
#if VELLUMARK_UTF8_BLOCKS
    using namespace vellumark::text;
    if ((can_check_utf8_by_ssse3() && is_valid_utf8_by_ssse3(bytes) != expected) ||
        (can_check_utf8_by_avx2() && is_valid_utf8_by_avx2(bytes) != expected)) {
        std::abort();
    }
#endif
    return 0;
}
