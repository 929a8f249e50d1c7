#pragma once

#include <string>
#include <vector>

#include "model/post_record.hpp"

namespace vellumark {

// Writes index.html into the output folder: a fixed head, one linked entry
// per post in the given order, a fixed end. Returns the path written; a write
// failure throws.
std::string create_index_page(const std::vector<const PostRecord*>& posts, const std::string& output_dir);

}  // namespace vellumark
