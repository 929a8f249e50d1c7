// Compiled with SSSE3 enabled (see CMakeLists.txt).
#include "engine/utf8_blocks.hpp"

#if VELLUMARK_UTF8_BLOCKS
#ifndef __SSSE3__
#error "this file must be compiled for its instruction set"
#endif
#include <immintrin.h>

#include <cstdint>
#include <cstring>

namespace vellumark::text::utf8_ssse3 {

namespace {

using Vec = __m128i;
constexpr std::size_t WIDTH = 16;

Vec load(const void* bytes) { return _mm_loadu_si128(static_cast<const Vec*>(bytes)); }
Vec splat(int byte) { return _mm_set1_epi8(static_cast<char>(byte)); }
// A 16-entry table fills one register exactly, so it is simply loaded.
Vec table(const std::uint8_t (&entries)[16]) { return load(entries); }
Vec lookup(Vec table, Vec nibbles) { return _mm_shuffle_epi8(table, nibbles); }
// _mm_srli_epi16 shifts 16-bit lanes, so each byte also takes in low bits from the byte above it.
Vec shift_right_4(Vec bytes) { return _mm_srli_epi16(bytes, 4); }
template <int N>
Vec earlier(Vec input, Vec previous) {
    // Gives the last N bytes of previous followed by the first 16 - N bytes of input, that is, the
    // bytes N places earlier in the stream.
    return _mm_alignr_epi8(input, previous, 16 - N);
}
Vec and_(Vec a, Vec b) { return _mm_and_si128(a, b); }
Vec or_(Vec a, Vec b) { return _mm_or_si128(a, b); }
Vec xor_(Vec a, Vec b) { return _mm_xor_si128(a, b); }
Vec subs(Vec a, Vec b) { return _mm_subs_epu8(a, b); }
bool is_ascii(Vec bytes) { return _mm_movemask_epi8(bytes) == 0; }
// SSSE3 has no ptest, so the block counts as zero when every byte compares equal to 0 and all 16
// mask bits are set.
bool is_zero(Vec bytes) { return _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())) == 0xFFFF; }

#include "engine/utf8_blocks.inc"

}  // namespace

bool is_valid(const char* data, std::size_t size) { return is_valid_blocks(data, size); }

}  // namespace vellumark::text::utf8_ssse3
#endif
