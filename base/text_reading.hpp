#pragma once

#include <string>
#include <string_view>

#include "base/mapped_file.hpp"

namespace vellumark {

// Turns the bytes of a text file into the program's text: UTF-8 with every
// byte sequence that is not valid UTF-8 dropped, and each CR LF pair and each
// lone CR turned into LF. A byte-order mark stays as a character.
std::string decode_text_bytes(std::string bytes);

// A whole text file decoded with decode_text_bytes(). The text stays in the
// file's mapped bytes when they are already UTF-8 without CR; the constructor
// throws what read_file() throws.
class TextFile {
public:
    explicit TextFile(const std::string& path);

    std::string_view text() const { return text_; }

private:
    MappedFile file_;
    std::string decoded_;
    std::string_view text_;
};

}  // namespace vellumark
