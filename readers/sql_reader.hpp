#pragma once

#include <string>
#include <vector>

#include "model/conversion_host.hpp"
#include "model/post_record.hpp"

namespace vellumark {

// Reads the posts, pages and attachments of a WordPress database dump from
// the INSERT statements of its posts table, in dump order. Logs its start and
// the number found. Never fails outward: on a failure (the file cannot be
// read) it logs "Error parsing SQL: {error}" and a failure report, and returns
// an empty list.
std::vector<PostRecord> parse_wordpress_sql(const std::string& path, ConversionHost& host);

}  // namespace vellumark
