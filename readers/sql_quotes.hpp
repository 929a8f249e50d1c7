#pragma once

#include <cstddef>
#include <string_view>

#include "base/byte_scan.hpp"

namespace vellumark {

// Reads SQL text the way the value tokenizer does, one character at a time.
// States: outside quotes, inside a value quoted with ' or ", and an escape
// pending after a backslash (inside quotes or not) that takes the next
// character as it is. A quote character doubled inside its quoted value stays
// inside it.
class SqlQuoteReader {
public:
    // Reads the character at byte `pos` and returns the bytes it spans: 2 for a
    // doubled quote inside a quoted value, otherwise 1 (the other bytes of a
    // multi-byte character are never special and read as single bytes).
    std::size_t read(std::string_view text, std::size_t pos) {
        const char c = text[pos];
        plain_ = false;
        if (escaped_) {
            escaped_ = false;
            return 1;
        }
        if (c == '\\') {
            escaped_ = true;
            return 1;
        }
        if (quote_ == 0) {
            if (c == '\'' || c == '"') {
                quote_ = c;
            } else {
                plain_ = true;
            }
            return 1;
        }
        if (c != quote_) {
            return 1;
        }
        if (pos + 1 < text.size() && text[pos + 1] == quote_) {
            return 2;
        }
        quote_ = 0;
        return 1;
    }

    // True when the character just read stands unescaped outside quoted values
    // and is neither a quote nor a backslash: only such a character separates
    // values, rows or statements.
    bool read_plain() const { return plain_; }

    bool in_quotes() const { return quote_ != 0; }

    // Where reading must go on from `pos`: inside a quoted value with no
    // escape pending, every byte up to the next quote character or backslash
    // is an ordinary character of the value and changes nothing, so it is passed
    // over; otherwise `pos` itself.
    std::size_t skip_quoted_run(std::string_view text, std::size_t pos) const {
        if (quote_ == 0 || escaped_) {
            return pos;
        }
        return find_either_byte(text, pos, quote_, '\\');
    }

private:
    char quote_ = 0;
    bool escaped_ = false;
    bool plain_ = false;
};

}  // namespace vellumark
