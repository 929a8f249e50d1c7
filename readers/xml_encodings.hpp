#pragma once

#include <expat.h>

#include <optional>
#include <string>
#include <string_view>

namespace vellumark {

// Lets expat read every encoding a declaration may name that Python's codec
// registry reads as one character per byte, beyond expat's own UTF-8, UTF-16,
// ISO-8859-1 and US-ASCII. For a name it cannot read the handler stores why in
// `failure` ("unknown encoding: {name}" and the like, without a position) and
// expat stops with XML_ERROR_UNKNOWN_ENCODING; `failure` must outlive the parse.
void install_encoding_handler(XML_Parser parser, std::string& failure);

// The byte that stands for `code_point` in the one-byte encoding a declaration
// names, as expat or the handler above reads it; nothing when the name is not
// such an encoding or its bytes have no such character.
std::optional<char> byte_in_encoding(std::string_view encoding_name, char32_t code_point);

}  // namespace vellumark
