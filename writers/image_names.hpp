#pragma once

#include <string>
#include <string_view>

namespace vellumark {

// The file name a downloaded image is saved under, taken from the address
// ("http(s)://host/path?query#fragment", already trimmed): the last segment
// of the path when it is a plain name (word characters, "." and "-"),
// otherwise the first 12 digits of the address's MD5 with an extension taken
// from the path. The name always ends in an image extension (".jpg" is put
// on or in place of any other) and never holds a path separator.
std::string image_file_name(std::string_view address);

}  // namespace vellumark
