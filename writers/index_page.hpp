#pragma once

#include <string>
#include <vector>

#include "model/post_record.hpp"

namespace vellumark {

// One post of the index page, and the path of its page below the output
// folder ("blog/2024/my-post.html").
struct IndexEntry {
    const PostRecord* post;
    std::string link;
};

// Writes index.html into the output folder: a fixed head, one linked entry
// per post in the given order, a fixed end. Returns the path written; a write
// failure throws.
std::string create_index_page(const std::vector<IndexEntry>& entries, const std::string& output_dir);

}  // namespace vellumark
