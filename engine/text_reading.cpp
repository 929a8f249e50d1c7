#include "engine/text_reading.hpp"

#include <cstring>

#include "engine/byte_scan.hpp"

namespace vellumark {

namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 character at `pos`, whose first byte is above
// 0x7F, or 0 when the bytes there are no valid character (an overlong form, a
// surrogate, a code point above U+10FFFF, a cut sequence). The bounds of the
// second byte are what rule those out.
std::size_t valid_character_length(std::string_view bytes, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() - pos < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(bytes[pos + 1]);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!is_continuation(static_cast<unsigned char>(bytes[pos + i]))) {
            return 0;
        }
    }
    return length;
}

// The end of the run from `pos` that decoding keeps as it is: ASCII bytes
// other than CR and valid multi-byte characters.
std::size_t kept_run_end(std::string_view bytes, std::size_t pos) {
    while (pos < bytes.size()) {
        pos = find_non_ascii_or(bytes, pos, '\r');
        if (pos == bytes.size() || bytes[pos] == '\r') {
            break;
        }
        // Non-ASCII characters mostly come in runs (a word of Cyrillic or
        // Japanese), which are checked without going back to the word scan.
        do {
            const std::size_t length = valid_character_length(bytes, pos);
            if (length == 0) {
                return pos;
            }
            pos += length;
        } while (pos < bytes.size() && static_cast<unsigned char>(bytes[pos]) >= 0x80);
    }
    return pos;
}

}  // namespace

std::string decode_text_bytes(std::string bytes) {
    // Decoded text is never longer than its bytes, so it is written over them;
    // runs kept as they are move whole, and not at all while nothing was dropped.
    std::size_t out = 0;
    bool after_cr = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (after_cr && bytes[pos] == '\n') {
            after_cr = false;
            ++pos;
            continue;
        }
        const std::size_t run_end = kept_run_end(bytes, pos);
        if (run_end > pos) {
            if (out != pos) {
                std::memmove(bytes.data() + out, bytes.data() + pos, run_end - pos);
            }
            out += run_end - pos;
            pos = run_end;
            after_cr = false;
            continue;
        }
        // A CR, or a dropped invalid byte, which leaves a pending CR pending.
        if (bytes[pos] == '\r') {
            bytes[out++] = '\n';
            after_cr = true;
        }
        ++pos;
    }
    bytes.resize(out);
    return bytes;
}

TextFile::TextFile(const std::string& path) : file_(path), text_(file_.bytes()) {
    if (kept_run_end(text_, 0) != text_.size()) {
        decoded_ = decode_text_bytes(std::string(text_));
        text_ = decoded_;
    }
}

}  // namespace vellumark
