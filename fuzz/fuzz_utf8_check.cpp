#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/text.hpp"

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

// The UTF-8 check agrees with decoding on any bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (vellumark::text::is_valid_utf8(bytes) != survives_decoding(bytes)) {
        std::abort();
    }
    return 0;
}
