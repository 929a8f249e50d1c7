// Compiled with AVX2 enabled (see CMakeLists.txt).
#include "engine/utf8_blocks.hpp"

#if VELLUMARK_UTF8_BLOCKS
#ifndef __AVX2__
#error "this file must be compiled for its instruction set"
#endif
#include <immintrin.h>

#include <cstdint>
#include <cstring>

namespace vellumark::text::utf8_avx2 {

namespace {

using Vec = __m256i;
constexpr std::size_t WIDTH = 32;

Vec load(const void* bytes) { return _mm256_loadu_si256(static_cast<const Vec*>(bytes)); }
Vec splat(int byte) { return _mm256_set1_epi8(static_cast<char>(byte)); }
Vec table(const std::uint8_t (&entries)[16]) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(entries)));
}
Vec lookup(Vec table, Vec nibbles) { return _mm256_shuffle_epi8(table, nibbles); }
Vec shift_right_4(Vec bytes) { return _mm256_srli_epi16(bytes, 4); }
template <int N>
Vec earlier(Vec input, Vec previous) {
    // Each 16-byte lane next to the one before it: the previous block's high
    // lane before the low lane, the low lane before the high one.
    return _mm256_alignr_epi8(input, _mm256_permute2x128_si256(previous, input, 0x21), 16 - N);
}
Vec and_(Vec a, Vec b) { return _mm256_and_si256(a, b); }
Vec or_(Vec a, Vec b) { return _mm256_or_si256(a, b); }
Vec xor_(Vec a, Vec b) { return _mm256_xor_si256(a, b); }
Vec subs(Vec a, Vec b) { return _mm256_subs_epu8(a, b); }
bool is_ascii(Vec bytes) { return _mm256_movemask_epi8(bytes) == 0; }
bool is_zero(Vec bytes) { return _mm256_testz_si256(bytes, bytes) != 0; }

#include "engine/utf8_blocks.inc"

}  // namespace

bool is_valid(const char* data, std::size_t size) { return is_valid_blocks(data, size); }

}  // namespace vellumark::text::utf8_avx2
#endif
