#pragma once

// Character classes for PCRE2 patterns, spelled out so that they mean the same
// on every PCRE2 version (the meaning of \w and \s with UCP has changed).
// Use inside [...]: "[" WORD_CHARS "]".

// Letters of any script, decimal digits, other numeric characters and "_".
#define WORD_CHARS "\\p{L}\\p{Nd}\\p{Nl}\\p{No}_"

// Unicode white space, the same set as text::is_space.
#define SPACE_CHARS                   \
    "\\t\\n\\x0b\\x0c\\r\\x1c-\\x1f " \
    "\\x{85}\\x{a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}\\x{202f}\\x{205f}\\x{3000}"
