#pragma once

#include <string_view>

#include "engine/utf8_blocks.hpp"

// The ways text::is_valid_utf8 checks UTF-8, each open to tests: by an
// automaton a byte at a time, anywhere, and in blocks of 16 bytes with SSSE3
// or 32 with AVX2 on x86-64 processors that have them.

namespace vellumark::text {

bool is_valid_utf8_by_automaton(std::string_view text);

#if VELLUMARK_UTF8_BLOCKS
bool can_check_utf8_by_ssse3();
bool can_check_utf8_by_avx2();
// Only where the processor can.
bool is_valid_utf8_by_ssse3(std::string_view text);
bool is_valid_utf8_by_avx2(std::string_view text);
#endif

}  // namespace vellumark::text
