#pragma once

#include <expat.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace vellumark {

// Passes the file at `path` to the parser in chunks, with the bytes `inserted`
// read as if they stood at byte `at` of the file. False when the parse stops
// with an error (the parser's error code tells which). Throws FileError when
// the file cannot be opened or read.
bool parse_xml_file(XML_Parser parser, const std::string& path, std::string_view inserted = {},
                    std::uint64_t at = 0);

}  // namespace vellumark
