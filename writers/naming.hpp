#pragma once

#include <string>
#include <string_view>

namespace vellumark {

// Turns a slug into a file or folder name: drops everything that is not a
// letter, a number, "_", white space or "-", trims white space, then folds
// each run of hyphens and white space into one "-". May return "".
std::string make_safe_name(std::string_view text);

// "post-" and the first 8 characters of hash_text(escaped_title): the name a
// post gets when its slug yields no name.
std::string fallback_name(std::string_view escaped_title);

// The name of a post's files without extension: the slug's last "/"-separated
// segment made safe, or the fallback name when that gives nothing.
std::string page_file_stem(std::string_view slug, std::string_view escaped_title);

}  // namespace vellumark
