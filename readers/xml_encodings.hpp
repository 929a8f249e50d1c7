#pragma once

#include <expat.h>

#include <string>

namespace vellumark {

// Lets expat read every encoding a declaration may name that Python's codec
// registry reads as one character per byte, beyond expat's own UTF-8, UTF-16,
// ISO-8859-1 and US-ASCII. For a name it cannot read the handler stores why in
// `failure` ("unknown encoding: {name}" and the like, without a position) and
// expat stops with XML_ERROR_UNKNOWN_ENCODING; `failure` must outlive the parse.
void install_encoding_handler(XML_Parser parser, std::string& failure);

}  // namespace vellumark
