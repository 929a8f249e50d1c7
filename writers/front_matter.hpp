#pragma once

#include <string>
#include <string_view>

#include "model/post_record.hpp"

namespace vellumark {

// The YAML block that static-site generators read at the top of a Markdown
// file, between "---" lines: title, date, author, slug, type, status, draft
// (only for a post not published), categories, tags and, when not empty, the
// given excerpt. Ends with a line break.
std::string front_matter(const PostRecord& post, std::string_view excerpt);

// The text as a double-quoted YAML scalar that reads back as the same text.
std::string yaml_quoted(std::string_view text);

// "YYYY-MM-DDTHH:MM:SS" for a date stored as "YYYY-MM-DD HH:MM:SS" that names a
// real time of day on a possible day; any other text as it is.
std::string iso_8601_date(std::string_view stored);

}  // namespace vellumark
