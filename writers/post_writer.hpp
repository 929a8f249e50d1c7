#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/conversion_host.hpp"
#include "engine/conversion_options.hpp"
#include "engine/post_record.hpp"

namespace vellumark {

// Writes one post in one format ("html", "markdown" or "json") and returns the
// path written; any other format writes nothing and returns no path. The
// settings are read at this call. Failures (a folder or file that cannot be
// made) throw std::runtime_error.
std::optional<std::string> convert_to_html(const PostRecord& post_data, const std::string& output_dir,
                                           std::string_view format_type, const ConversionOptions& options,
                                           ConversionHost& host);

// Creates a folder for every "/"-separated segment of the slug but the last
// (segments that clean to nothing add no level) and returns the deepest one.
std::string create_url_folder_structure(std::string_view post_name, const std::string& output_dir);

}  // namespace vellumark
