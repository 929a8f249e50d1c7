#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vellumark {

// Scans over bytes eight at a time. The word scans are defined here so that
// the callers' loops, which call them once per run of ordinary bytes, inline
// them.

// The first position at or after `pos` that holds byte `c`; text.size() when
// there is none.
std::size_t find_byte(std::string_view text, std::size_t pos, char c);

namespace byte_words {

constexpr std::uint64_t ONES = 0x0101010101010101ULL;
constexpr std::uint64_t LOW_BITS = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;
constexpr std::size_t WORD = sizeof(std::uint64_t);

inline std::uint64_t load(std::string_view text, std::size_t pos) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + pos, WORD);
    return word;
}

// The high bit of each byte of `word` that equals `c`, and no other bit (adding
// 0x7F to the low seven bits of a byte sets its high bit unless they are all
// zero, and carries never cross into the next byte).
inline std::uint64_t bytes_equal_to(std::uint64_t word, char c) {
    const std::uint64_t zeroed = word ^ (ONES * static_cast<unsigned char>(c));
    return ~(((zeroed & LOW_BITS) + LOW_BITS) | zeroed | LOW_BITS);
}

// The high bit of each byte of `word` below `limit` (at most 0x80), and no
// other bit: adding 0x80 - limit to the low seven bits of a byte sets its high
// bit exactly when they reach `limit`, without carries into the next byte.
inline std::uint64_t bytes_below(std::uint64_t word, unsigned char limit) {
    return ~(((word & LOW_BITS) + ONES * static_cast<unsigned char>(0x80 - limit)) | word) & HIGH_BITS;
}

// The index in memory order of the first byte whose high bit `flags` sets.
inline std::size_t first_flagged(std::uint64_t flags) {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<std::size_t>(std::countr_zero(flags)) / 8;
    } else {
        return static_cast<std::size_t>(std::countl_zero(flags)) / 8;
    }
}

// The first position at or after `pos` of a byte that `flags_of` flags in its
// word, or text.size(): whole words go at once, the last few bytes that fill
// no word one at a time.
template <typename FlagsOfWord, typename IsFlagged>
std::size_t find_flagged(std::string_view text, std::size_t pos, FlagsOfWord flags_of, IsFlagged is_flagged) {
    for (; pos + WORD <= text.size(); pos += WORD) {
        const std::uint64_t flags = flags_of(load(text, pos));
        if (flags != 0) {
            return pos + first_flagged(flags);
        }
    }
    while (pos < text.size() && !is_flagged(text[pos])) {
        ++pos;
    }
    return pos;
}

}  // namespace byte_words

// The first position at or after `pos` that holds byte `a` or byte `b`;
// text.size() when there is none (`pos` is at most text.size()).
inline std::size_t find_either_byte(std::string_view text, std::size_t pos, char a, char b) {
    using namespace byte_words;
    return find_flagged(
        text, pos, [a, b](std::uint64_t word) { return bytes_equal_to(word, a) | bytes_equal_to(word, b); },
        [a, b](char c) { return c == a || c == b; });
}

// The first position at or after `pos` that holds a byte above 0x7F or byte
// `stop`; text.size() when there is none (`pos` is at most text.size()).
inline std::size_t find_non_ascii_or(std::string_view text, std::size_t pos, char stop) {
    using namespace byte_words;
    return find_flagged(
        text, pos, [stop](std::uint64_t word) { return (word & HIGH_BITS) | bytes_equal_to(word, stop); },
        [stop](char c) { return static_cast<unsigned char>(c) >= 0x80 || c == stop; });
}

}  // namespace vellumark
