#include "engine/text_reading.hpp"

#include "engine/file_system.hpp"
#include "engine/text.hpp"

namespace vellumark {

std::string decode_text_bytes(std::string bytes) {
    // Decoded text is never longer than its bytes, so it is written over them.
    std::size_t out = 0;
    bool after_cr = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        if (byte < 0x80) {
            ++pos;
            if (byte == '\n' && after_cr) {
                after_cr = false;
                continue;
            }
            after_cr = byte == '\r';
            bytes[out++] = after_cr ? '\n' : static_cast<char>(byte);
            continue;
        }
        const std::size_t start = pos;
        text::decode_next(bytes, pos);
        // A valid non-ASCII character takes two bytes or more; one byte is a
        // dropped invalid sequence, which leaves a pending CR pending.
        if (pos - start == 1) {
            continue;
        }
        after_cr = false;
        for (std::size_t i = start; i < pos; ++i) {
            bytes[out++] = bytes[i];
        }
    }
    bytes.resize(out);
    return bytes;
}

std::string read_text_file(const std::string& path) { return decode_text_bytes(read_file(path)); }

}  // namespace vellumark
