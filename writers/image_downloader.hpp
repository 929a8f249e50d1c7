#pragma once

#include <string>
#include <string_view>

#include "writers/http_get.hpp"

namespace vellumark {

class ConversionHost;

// Downloads every remote image that `content` refers to by a quoted
// src="http(s)://..." attribute into the folder "images" under `output_dir`,
// and returns the content with each downloaded address replaced by its path
// relative to `actual_output_dir` (the folder of the post's own file), always
// with "/" separators. Logs one line per download and per failed address; a
// failed address stays as it is. A failure to create the images folder is
// thrown. Content without such addresses comes back unchanged and creates no
// folder.
std::string download_images_and_replace(std::string_view content, const std::string& output_dir,
                                        const std::string& actual_output_dir, ConversionHost& host);

// The same with other limits for each request (tests use a short time-out).
std::string download_images_and_replace(std::string_view content, const std::string& output_dir,
                                        const std::string& actual_output_dir, ConversionHost& host,
                                        const HttpGetLimits& limits);

}  // namespace vellumark
