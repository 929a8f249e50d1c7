#pragma once

#include <libxml/tree.h>

#include <string>

namespace vellumark {

// An element written back as HTML for a Markdown file, where a CommonMark
// reader passes it through untouched: as a block when `as_block` (the first
// line is the start tag alone, and no line is empty, since an empty line ends
// an HTML block), else on one line inside a paragraph.
std::string raw_html(const xmlNode* node, bool as_block);

// The start tag of an element, attributes included, and its end tag.
std::string html_start_tag(const xmlNode* element);
std::string html_end_tag(const xmlNode* element);

}  // namespace vellumark
