#pragma once

#include <cstddef>

// The UTF-8 check of Keiser and Lemire, built once for SSSE3 (16 bytes at a
// time) and once for AVX2 (32), each in a file compiled for that instruction
// set. Only callable where the processor has it. These files take plain
// pointers so that they instantiate no library template that other files
// share: a copy compiled for AVX2 must never be the one a CPU without it runs.
// The build sets VELLUMARK_UTF8_BLOCKS where it compiles the two files for
// their instruction sets.
#ifndef VELLUMARK_UTF8_BLOCKS
#define VELLUMARK_UTF8_BLOCKS 0
#endif

namespace vellumark::text {

namespace utf8_ssse3 {
bool is_valid(const char* data, std::size_t size);
}

namespace utf8_avx2 {
bool is_valid(const char* data, std::size_t size);
}

}  // namespace vellumark::text
