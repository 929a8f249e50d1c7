#pragma once

#include <string>
#include <string_view>

#include "model/post_record.hpp"

namespace vellumark {

// The meta-tag lines of one post's page (description, keywords, author, Open
// Graph, article, Twitter, canonical, robots, language), joined by "\n", with
// no line break after the last. The arguments are the settings, trimmed.
// `site_description` is accepted but used by no line. The page address is
// the base URL, "/" and the page's name in the output folder.
std::string generate_seo_meta_tags(const PostRecord& post_data, std::string_view base_url,
                                   std::string_view site_name, std::string_view site_description);

// The same block when the caller has already cleaned the record's excerpt with
// clean_html_content and its content with clean_post_content (the post writer
// has, once for all formats) and knows the path of the page below the output
// folder ("blog/my-post.html").
std::string generate_seo_meta_tags(const PostRecord& post_data, std::string_view cleaned_excerpt,
                                   std::string_view cleaned_content, std::string_view page_link,
                                   std::string_view base_url, std::string_view site_name,
                                   std::string_view site_description);

}  // namespace vellumark
