#pragma once

#include <string>
#include <string_view>

#include "model/post_record.hpp"

namespace vellumark {

// The JSON file of one post: ten members in a fixed order, two-space indent,
// non-ASCII written as itself, no line break after the final "}".
std::string post_json(const PostRecord& post, std::string_view escaped_title, std::string_view content,
                      std::string_view excerpt, std::string_view escaped_author);

}  // namespace vellumark
