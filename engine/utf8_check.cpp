#include "engine/utf8_check.hpp"

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/byte_scan.hpp"
#include "engine/text.hpp"

#if VELLUMARK_UTF8_SSSE3
#include <immintrin.h>
#endif

// The text module's checks of well-formed UTF-8, which run over whole files
// and posts and so are built for speed.
namespace vellumark::text {

namespace {

// A checking automaton over bytes whose states are bit offsets: the table row
// of a byte packs, at the offset of each state, the state that byte leads to.
// A step is then one load and one shift, which is what makes it fast on text
// that mixes ASCII with other scripts.
enum Utf8State : unsigned {
    COMPLETE = 0,
    ILL_FORMED = 6,
    ONE_MORE = 12,
    TWO_MORE = 18,
    THREE_MORE = 24,
    AFTER_E0 = 30,  // the second byte must be A0-BF (no overlong forms)
    AFTER_ED = 36,  // 80-9F (no surrogates)
    AFTER_F0 = 42,  // 90-BF (no overlong forms)
    AFTER_F4 = 48,  // 80-8F (nothing above U+10FFFF)
};
constexpr unsigned STATE_BITS = 63;

constexpr unsigned next_state(unsigned state, unsigned byte) {
    const bool continues = byte >= 0x80 && byte <= 0xBF;
    switch (state) {
    case COMPLETE:
        if (byte < 0x80) {
            return COMPLETE;
        }
        if (byte >= 0xC2 && byte <= 0xDF) {
            return ONE_MORE;
        }
        if (byte == 0xE0) {
            return AFTER_E0;
        }
        if (byte == 0xED) {
            return AFTER_ED;
        }
        if (byte >= 0xE1 && byte <= 0xEF) {
            return TWO_MORE;
        }
        if (byte == 0xF0) {
            return AFTER_F0;
        }
        if (byte == 0xF4) {
            return AFTER_F4;
        }
        return byte >= 0xF1 && byte <= 0xF3 ? THREE_MORE : ILL_FORMED;
    case ONE_MORE:
        return continues ? COMPLETE : ILL_FORMED;
    case TWO_MORE:
        return continues ? ONE_MORE : ILL_FORMED;
    case THREE_MORE:
        return continues ? TWO_MORE : ILL_FORMED;
    case AFTER_E0:
        return byte >= 0xA0 && byte <= 0xBF ? ONE_MORE : ILL_FORMED;
    case AFTER_ED:
        return byte >= 0x80 && byte <= 0x9F ? ONE_MORE : ILL_FORMED;
    case AFTER_F0:
        return byte >= 0x90 && byte <= 0xBF ? TWO_MORE : ILL_FORMED;
    case AFTER_F4:
        return byte >= 0x80 && byte <= 0x8F ? TWO_MORE : ILL_FORMED;
    default:
        return ILL_FORMED;
    }
}

constexpr std::array<std::uint64_t, 256> UTF8_STEPS = [] {
    std::array<std::uint64_t, 256> rows{};
    constexpr unsigned STATES[] = {COMPLETE, ILL_FORMED, ONE_MORE,  TWO_MORE, THREE_MORE,
                                   AFTER_E0, AFTER_ED,   AFTER_F0, AFTER_F4};
    for (unsigned byte = 0; byte < 256; ++byte) {
        for (const unsigned state : STATES) {
            rows[byte] |= std::uint64_t{next_state(state, byte)} << state;
        }
    }
    return rows;
}();

std::uint64_t step(std::uint64_t state, char byte) {
    return UTF8_STEPS[static_cast<unsigned char>(byte)] >> (state & STATE_BITS);
}

}  // namespace

// Blocks of plain ASCII between complete characters are passed over whole.
bool is_valid_utf8_by_automaton(std::string_view text) {
    using namespace byte_words;
    constexpr std::size_t BLOCK = 2 * WORD;
    std::uint64_t state = COMPLETE;
    std::size_t pos = 0;
    for (; pos + BLOCK <= text.size(); pos += BLOCK) {
        if (state == COMPLETE && ((load(text, pos) | load(text, pos + WORD)) & HIGH_BITS) == 0) {
            continue;
        }
        for (std::size_t i = 0; i < BLOCK; ++i) {
            state = step(state, text[pos + i]);
        }
        state &= STATE_BITS;
        if (state == ILL_FORMED) {
            return false;
        }
    }
    for (; pos < text.size(); ++pos) {
        state = step(state, text[pos]);
    }
    return (state & STATE_BITS) == COMPLETE;
}

#if VELLUMARK_UTF8_SSSE3
namespace {

// The check of Keiser and Lemire ("Validating UTF-8 in less than one
// instruction per byte", 2021): 16 bytes at a time, each byte classified by
// three table lookups on the nibbles of itself and the byte before it, whose
// results share a bit only where the pair is ill-formed.
enum Utf8Fault : std::uint8_t {
    TOO_SHORT = 1 << 0,       // a lead byte not followed by enough continuation bytes
    TOO_LONG = 1 << 1,        // a continuation byte after ASCII
    OVERLONG_3 = 1 << 2,      // E0 80-9F
    TOO_LARGE = 1 << 3,       // F4 90-BF and leads above F4
    SURROGATE = 1 << 4,       // ED A0-BF
    OVERLONG_2 = 1 << 5,      // C0 and C1
    TOO_LARGE_1000 = 1 << 6,  // leads above F4 with 80-8F
    OVERLONG_4 = 1 << 6,      // F0 80-8F
    TWO_CONTS = 1 << 7,       // a continuation byte after a continuation byte
};
constexpr std::uint8_t CARRY = TOO_SHORT | TOO_LONG | TWO_CONTS;

__attribute__((target("ssse3"))) __m128i high_nibbles(__m128i bytes) {
    return _mm_and_si128(_mm_srli_epi16(bytes, 4), _mm_set1_epi8(0x0F));
}

__attribute__((target("ssse3"))) __m128i lookup(__m128i table, __m128i nibbles) {
    return _mm_shuffle_epi8(table, nibbles);
}

// The faults of each byte of `input` paired with the byte before it (`before`
// holds those bytes); a continuation byte that must follow a three- or
// four-byte lead sets TWO_CONTS, cancelled below where such a lead stands.
__attribute__((target("ssse3"))) __m128i pair_faults(__m128i input, __m128i before) {
    const auto byte = [](unsigned value) { return static_cast<char>(value); };
    const __m128i first_high = _mm_setr_epi8(
        TOO_LONG, TOO_LONG, TOO_LONG, TOO_LONG, TOO_LONG, TOO_LONG, TOO_LONG, TOO_LONG, byte(TWO_CONTS),
        byte(TWO_CONTS), byte(TWO_CONTS), byte(TWO_CONTS), TOO_SHORT | OVERLONG_2, TOO_SHORT,
        TOO_SHORT | OVERLONG_3 | SURROGATE, byte(TOO_SHORT | TOO_LARGE | TOO_LARGE_1000 | OVERLONG_4));
    const char large = byte(CARRY | TOO_LARGE | TOO_LARGE_1000);
    const __m128i first_low = _mm_setr_epi8(
        byte(CARRY | OVERLONG_3 | OVERLONG_2 | OVERLONG_4), byte(CARRY | OVERLONG_2), byte(CARRY), byte(CARRY),
        byte(CARRY | TOO_LARGE), large, large, large, large, large, large, large, large, byte(large | SURROGATE),
        large, large);
    const __m128i second_high = _mm_setr_epi8(
        TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT,
        byte(TOO_LONG | OVERLONG_2 | TWO_CONTS | OVERLONG_3 | TOO_LARGE_1000 | OVERLONG_4),
        byte(TOO_LONG | OVERLONG_2 | TWO_CONTS | OVERLONG_3 | TOO_LARGE),
        byte(TOO_LONG | OVERLONG_2 | TWO_CONTS | SURROGATE | TOO_LARGE),
        byte(TOO_LONG | OVERLONG_2 | TWO_CONTS | SURROGATE | TOO_LARGE), TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT);
    return _mm_and_si128(_mm_and_si128(lookup(first_high, high_nibbles(before)),
                                       lookup(first_low, _mm_and_si128(before, _mm_set1_epi8(0x0F)))),
                         lookup(second_high, high_nibbles(input)));
}

// What the check carries from one block to the next.
struct BlockCheck {
    __m128i error = _mm_setzero_si128();
    __m128i previous = _mm_setzero_si128();
    // Where the previous block's last bytes start a character that needs more
    // bytes than the block had left.
    __m128i previous_incomplete = _mm_setzero_si128();
};

__attribute__((target("ssse3"))) void check_block(BlockCheck& check, __m128i input) {
    if (_mm_movemask_epi8(input) == 0) {
        check.error = _mm_or_si128(check.error, check.previous_incomplete);
    } else {
        const __m128i previous = check.previous;
        const __m128i faults = pair_faults(input, _mm_alignr_epi8(input, previous, 15));
        const __m128i third = _mm_subs_epu8(_mm_alignr_epi8(input, previous, 14), _mm_set1_epi8(0xE0 - 0x80));
        const __m128i fourth = _mm_subs_epu8(_mm_alignr_epi8(input, previous, 13), _mm_set1_epi8(0xF0 - 0x80));
        const __m128i must_continue = _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(static_cast<char>(0x80)));
        check.error = _mm_or_si128(check.error, _mm_xor_si128(must_continue, faults));
        const __m128i last_complete = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                    static_cast<char>(0xF0 - 1), static_cast<char>(0xE0 - 1),
                                                    static_cast<char>(0xC0 - 1));
        check.previous_incomplete = _mm_subs_epu8(input, last_complete);
    }
    check.previous = input;
}

}  // namespace

__attribute__((target("ssse3"))) bool is_valid_utf8_by_blocks(std::string_view text) {
    BlockCheck check;
    std::size_t pos = 0;
    for (; pos + 16 <= text.size(); pos += 16) {
        check_block(check, _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + pos)));
    }
    if (pos < text.size()) {
        // The last bytes padded with NUL, which is ASCII and ends nothing early.
        char last[16] = {};
        std::memcpy(last, text.data() + pos, text.size() - pos);
        check_block(check, _mm_loadu_si128(reinterpret_cast<const __m128i*>(last)));
    }
    const __m128i error = _mm_or_si128(check.error, check.previous_incomplete);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(error, _mm_setzero_si128())) == 0xFFFF;
}

bool can_check_utf8_by_blocks() {
    static const bool has_ssse3 = __builtin_cpu_supports("ssse3");
    return has_ssse3;
}
#endif

std::size_t valid_sequence_length(std::string_view bytes, std::size_t pos) {
    std::uint64_t state = COMPLETE;
    for (std::size_t i = pos; i < bytes.size(); ++i) {
        state = step(state, bytes[i]) & STATE_BITS;
        if (state == COMPLETE) {
            return i + 1 - pos;
        }
        if (state == ILL_FORMED) {
            return 0;
        }
    }
    return 0;
}

bool is_valid_utf8(std::string_view text) {
#if VELLUMARK_UTF8_SSSE3
    if (can_check_utf8_by_blocks()) {
        return is_valid_utf8_by_blocks(text);
    }
#endif
    return is_valid_utf8_by_automaton(text);
}

}  // namespace vellumark::text
