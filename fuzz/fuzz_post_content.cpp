#include <cstdint>
#include <string>

#include "base/text.hpp"
#include "writers/captions.hpp"
#include "writers/classic_paragraphs.hpp"
#include "writers/html_content.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The content a post is written with, as the post writer prepares it; the
    // shortcode and paragraph scanners also see ill-formed UTF-8 here.
    const std::string prepared = vellumark::add_classic_paragraphs(
        vellumark::captions_to_figures(vellumark::clean_post_content(text)));
    if (vellumark::text::is_valid_utf8(text) && !vellumark::text::is_valid_utf8(prepared)) {
        __builtin_trap();  // the rewrites cut no character in two
    }
    return 0;
}
