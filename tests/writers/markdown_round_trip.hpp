#pragma once

#include <string>
#include <string_view>

namespace vellumark::testing {

// What a reader sees of an HTML text: its visible text without any white
// space, and how many list items, images, links, code blocks and headings it
// holds.
struct VisibleHtml {
    std::string text;
    int list_items = 0;
    int images = 0;
    int links = 0;
    int code_blocks = 0;
    int headings = 0;

    bool operator==(const VisibleHtml&) const = default;
};

VisibleHtml visible_html(std::string_view html);

// The HTML that cmark-gfm, with its table and strikethrough extensions, makes
// of the Markdown, HTML blocks passed through.
std::string render_markdown(std::string_view markdown);

std::string describe(const VisibleHtml& visible);

}  // namespace vellumark::testing
