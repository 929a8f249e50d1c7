#pragma once

#include <string>

namespace vellumark {

// Turns the bytes of a text file into the program's text: UTF-8 with every
// byte sequence that is not valid UTF-8 dropped, and each CR LF pair and each
// lone CR turned into LF. A byte-order mark stays as a character.
std::string decode_text_bytes(std::string bytes);

// Reads a whole file with read_file() and decodes it with decode_text_bytes();
// throws what read_file() throws.
std::string read_text_file(const std::string& path);

}  // namespace vellumark
