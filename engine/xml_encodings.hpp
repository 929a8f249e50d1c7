#pragma once

#include <expat.h>

namespace vellumark {

// Lets expat read the single-byte encodings that exports declare beyond its
// own UTF-8, UTF-16, ISO-8859-1 and US-ASCII (Windows-1252 above all).
void install_single_byte_encodings(XML_Parser parser);

}  // namespace vellumark
