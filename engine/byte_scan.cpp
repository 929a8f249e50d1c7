#include "engine/byte_scan.hpp"

#include <cstdint>
#include <cstring>

namespace vellumark {

namespace {

constexpr std::uint64_t ONES = 0x0101010101010101ULL;
constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;

// Nonzero when one of the eight bytes of `word` is zero (the classic
// subtract-and-mask test; it never misses a zero byte).
std::uint64_t has_zero_byte(std::uint64_t word) { return (word - ONES) & ~word & HIGH_BITS; }

}  // namespace

std::size_t find_byte(std::string_view text, std::size_t pos, char c) {
    if (pos >= text.size()) {
        return text.size();
    }
    const void* found = std::memchr(text.data() + pos, c, text.size() - pos);
    return found == nullptr ? text.size() : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
}

std::size_t skip_ascii_words_without(std::string_view text, std::size_t pos, char stop) {
    const std::uint64_t spread_stop = ONES * static_cast<unsigned char>(stop);
    for (; pos + sizeof(std::uint64_t) <= text.size(); pos += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + pos, sizeof word);
        if ((word & HIGH_BITS) != 0 || has_zero_byte(word ^ spread_stop) != 0) {
            break;
        }
    }
    return pos;
}

std::size_t find_either_byte(std::string_view text, std::size_t pos, char a, char b) {
    const std::uint64_t spread_a = ONES * static_cast<unsigned char>(a);
    const std::uint64_t spread_b = ONES * static_cast<unsigned char>(b);
    // Whole words are skipped while they hold neither byte; the word that does,
    // and the last few bytes, are looked at one byte at a time.
    for (; pos + sizeof(std::uint64_t) <= text.size(); pos += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + pos, sizeof word);
        if (has_zero_byte(word ^ spread_a) != 0 || has_zero_byte(word ^ spread_b) != 0) {
            break;
        }
    }
    while (pos < text.size() && text[pos] != a && text[pos] != b) {
        ++pos;
    }
    return pos;
}

}  // namespace vellumark
