#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/text.hpp"
#include "writers/naming.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!vellumark::text::is_valid_utf8(text)) {
        return 0;
    }
    const std::string name = vellumark::make_safe_name(text);
    // A name never holds a path separator and is stable when made safe again.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        vellumark::make_safe_name(name) != name) {
        std::abort();
    }
    return 0;
}
