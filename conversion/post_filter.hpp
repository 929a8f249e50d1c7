#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/conversion_options.hpp"
#include "model/post_record.hpp"

namespace vellumark {

// The records that pass the type, status, revision, minimum-length and
// empty-content tests of the current settings, in their input order.
std::vector<const PostRecord*> filter_posts(const std::vector<const PostRecord*>& posts,
                                            const ConversionOptions& options);

// Reads the minimum content length as a whole number: an optional sign and
// digits of any script, single underscores between digits, white space around
// it. Empty text means 0; anything else that is not such a number gives no value.
std::optional<long long> read_min_content_length(std::string_view text);

}  // namespace vellumark
