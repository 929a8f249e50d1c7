#include <array>
#include <cstdint>

#include "base/byte_scan.hpp"
#include "base/text.hpp"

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
    constexpr unsigned STATES[] = {COMPLETE, ILL_FORMED, ONE_MORE, TWO_MORE, THREE_MORE,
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
bool is_valid_utf8(std::string_view text) {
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

}  // namespace vellumark::text
