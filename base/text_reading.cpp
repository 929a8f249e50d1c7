#include "base/text_reading.hpp"

#include <cstring>

#include "base/byte_scan.hpp"
#include "base/text.hpp"

namespace vellumark {

namespace {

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
            const std::size_t length = text::valid_sequence_length(bytes, pos);
            if (length == 0) {
                return pos;
            }
            pos += length;
        } while (pos < bytes.size() && static_cast<unsigned char>(bytes[pos]) >= 0x80);
    }
    return pos;
}

bool is_utf8_without_cr(std::string_view bytes) {
    return text::is_valid_utf8(bytes) && find_byte(bytes, 0, '\r') == bytes.size();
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
    // Most files need no decoding, which two fast scans tell.
    if (!is_utf8_without_cr(text_)) {
        decoded_ = decode_text_bytes(std::string(text_));
        text_ = decoded_;
    }
}

}  // namespace vellumark
