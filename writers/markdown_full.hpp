#pragma once

#include <string>
#include <string_view>

namespace vellumark {

// A post's HTML as CommonMark with the GitHub tables and strikethrough:
// headings, paragraphs, line breaks, emphasis, code, links, images, figures,
// lists, quotes, rules and simple tables in their Markdown forms; embeds,
// scripts, other tables and whatever else Markdown cannot say pass through as
// HTML. Text is escaped so that it shows as the same characters. The Markdown
// ends with one line break (none when it is empty).
std::string html_to_full_markdown(std::string_view html);

}  // namespace vellumark
