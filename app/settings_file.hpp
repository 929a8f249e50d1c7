#pragma once

#include <optional>
#include <string>

#include "model/conversion_options.hpp"

namespace vellumark {

// Applies a settings file: one "NAME = VALUE" per line, values as --set takes
// them; blank lines and lines whose first non-blank character is "#" are
// skipped. VALUE is the text after the first "=" without white space at
// either end, or, written in double quotes, everything between them with the
// escapes \" \\ \n \r and \t. Returns "FILE:LINE: reason" for the first line
// it cannot apply, or "FILE: reason" when the file cannot be read.
std::optional<std::string> read_settings_file(const std::string& path, ConversionOptions& options);

// Every setting in that format, grouped by wizard step, so that reading the
// text back gives the same settings.
std::string settings_file_text(const ConversionOptions& options);

}  // namespace vellumark
