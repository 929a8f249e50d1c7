#pragma once

#include <string>
#include <string_view>

namespace vellumark {

// Replaces & < > " ' by &amp; &lt; &gt; &quot; &#x27; (the ampersand first).
std::string html_escape(std::string_view text);

// Decodes character references by the HTML5 rules: named references (the
// longest legacy name when the semicolon is missing, the rest of the text
// kept), decimal and hexadecimal references with or without ';' (128-159 read
// as Windows-1252, zero, surrogates and numbers above 10FFFF give U+FFFD,
// other control characters and non-characters are dropped). Anything that is
// not a reference is left unchanged.
std::string html_unescape(std::string_view text);

// html_unescape, except that every reference that decodes to & < > " or '
// stays exactly as written, so that escaped markup stays text.
std::string html_unescape_keeping_markup(std::string_view text);

}  // namespace vellumark
