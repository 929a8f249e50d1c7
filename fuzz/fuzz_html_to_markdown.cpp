#include <cstdint>
#include <string>

#include "base/text.hpp"
#include "writers/markdown.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Post content always arrives as valid UTF-8 (the readers guarantee it).
    if (vellumark::text::is_valid_utf8(text)) {
        vellumark::html_to_markdown(text);
    }
    return 0;
}
