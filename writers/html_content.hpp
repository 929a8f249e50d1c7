#pragma once

#include <string>
#include <string_view>

namespace vellumark {

// A post's HTML text as the writers use it: character references decoded,
// white space trimmed at both ends; empty text stays empty.
std::string clean_html_content(std::string_view html);

// Whether the text holds a tag: "<" directly followed by an ASCII letter,
// "/", "!" or "?".
bool holds_tag(std::string_view html);

// A post's content as the writers use it: clean_html_content, except that in
// a text that holds a tag the references to & < > " ' stay as written, so that
// a code sample shown in markup keeps showing as text.
std::string clean_post_content(std::string_view html);

}  // namespace vellumark
