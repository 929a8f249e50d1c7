/*
 * Finds one byte with memchr, giving text.size() both for no match and for a start at or past the
 * end.
 */
#include "base/byte_scan.hpp"

namespace vellumark {

std::size_t find_byte(std::string_view text, std::size_t pos, char c) {
    if (pos >= text.size()) {
        return text.size();
    }
    const void* found = std::memchr(text.data() + pos, c, text.size() - pos);
    return found == nullptr ? text.size()
                            : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
}

}  // namespace vellumark
