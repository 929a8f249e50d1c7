#pragma once

#include <string>
#include <string_view>

#include "model/conversion_options.hpp"

namespace vellumark {

// The complete page of one post in the current design settings. `title` and
// `author` arrive escaped, `content` and `post_type` are inserted as given,
// `post_date`, `categories` and `tags` are escaped here.
std::string generate_html_template(std::string_view title, std::string_view content,
                                   std::string_view post_date, std::string_view author,
                                   std::string_view categories, std::string_view tags,
                                   std::string_view post_type, const ConversionOptions& options);

}  // namespace vellumark
