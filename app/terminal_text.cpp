/*
 * Rewrites control bytes as \xNN escapes, passing every other byte through unchanged.
 */
#include "app/terminal_text.hpp"

#include <cstdio>

namespace vellumark {

namespace {

void append_escape(std::string& out, unsigned code) {
    // Four characters and the terminating zero: a byte code always fits two hex digits.
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02x", code);
    out += escape;
}

}  // namespace

std::string escape_controls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // C1 controls arrive in UTF-8 as 0xC2 followed by 0x80-0x9F; the pair becomes one escape
        // of its second byte, so U+009B gives \x9b.
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F) {
            append_escape(out, byte);
        } else if (c1) {
            append_escape(out, static_cast<unsigned char>(text[++i]));
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace vellumark
