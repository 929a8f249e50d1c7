#pragma once

#include <string>
#include <string_view>

namespace vellumark {

// A post's HTML as Markdown: h1-h3, paragraphs, strong, em and links become
// their Markdown forms, every other tag is removed, then references decoded.
std::string html_to_markdown(std::string_view html);

}  // namespace vellumark
