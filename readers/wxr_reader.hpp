#pragma once

#include <string>
#include <vector>

#include "model/conversion_host.hpp"
#include "model/post_record.hpp"

namespace vellumark {

// Reads a WordPress export (WXR) and returns one record per `item` element
// below the root, in document order. Never fails outward: on any failure it
// logs "Error parsing XML: {error}" and returns an empty list.
std::vector<PostRecord> parse_wordpress_xml(const std::string& path, ConversionHost& host);

}  // namespace vellumark
