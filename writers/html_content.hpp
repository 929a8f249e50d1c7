#pragma once

#include <string>
#include <string_view>

namespace vellumark {

// A post's HTML text as the writers use it: character references decoded,
// white space trimmed at both ends; empty text stays empty.
std::string clean_html_content(std::string_view html);

}  // namespace vellumark
