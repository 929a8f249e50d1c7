#pragma once

#include <string_view>

// The two ways text::is_valid_utf8 checks UTF-8, each open to tests: by an
// automaton a byte at a time, anywhere, and 16 bytes at a time with SSSE3 on
// x86-64 processors that have it.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VELLUMARK_UTF8_SSSE3 1
#else
#define VELLUMARK_UTF8_SSSE3 0
#endif

namespace vellumark::text {

bool is_valid_utf8_by_automaton(std::string_view text);

#if VELLUMARK_UTF8_SSSE3
bool can_check_utf8_by_blocks();
// Only where can_check_utf8_by_blocks().
bool is_valid_utf8_by_blocks(std::string_view text);
#endif

}  // namespace vellumark::text
