/*
 * Feeds arbitrary bytes as the path of an https address to image_file_name, skipping ill-formed
 * UTF-8.
 */
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/text.hpp"
#include "writers/image_names.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string address =
        "https://example.com/" + std::string(reinterpret_cast<const char*>(data), size);
    if (!vellumark::text::is_valid_utf8(address)) {
        return 0;
    }
    const std::string name = vellumark::image_file_name(address);
    // The name must stay inside the images folder.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos) {
        // An empty name, a dot entry, or a name holding a slash or backslash aborts, and the
        // fuzzer records the input as a crash.
        std::abort();
    }
    return 0;
}
