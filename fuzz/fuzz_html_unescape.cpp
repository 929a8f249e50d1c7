/*
 * Runs the three unescape paths over arbitrary bytes, including unescaping escaped text, so that
 * crashes surface.
 */
#include <cstdint>
#include <string>

#include "writers/html_escape.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vellumark::html_unescape(text);
    vellumark::html_unescape(vellumark::html_escape(text));
    vellumark::html_unescape_keeping_markup(text);
    return 0;
}
