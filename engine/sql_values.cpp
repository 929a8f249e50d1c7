/*
 * Splits one row's text into values at the commas that SqlQuoteReader reads as plain text. It then
 * trims each value, strips one matching pair of enclosing quotes, and decodes a small set of
 * backslash escapes.
 */
#include "engine/sql_values.hpp"

#include "engine/sql_quotes.hpp"
#include "engine/text.hpp"

namespace vellumark {

namespace {

bool is_enclosed_in(std::string_view value, char quote) {
    return !value.empty() && value.front() == quote && value.back() == quote;
}

std::string decode_escapes(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t pos = 0; pos < value.size(); ++pos) {
        const char c = value[pos];
        // A backslash at the very end sees '\0' as its next character and is kept as a literal
        // backslash.
        const char next = pos + 1 < value.size() ? value[pos + 1] : '\0';
        if (c != '\\') {
            out += c;
        } else if (next == '\'' || next == '"') {
            out += next;
            ++pos;
        } else if (next == 'n' || next == 'r' || next == 't') {
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\t';
            ++pos;
        } else {
            out += c;
        }
    }
    return out;
}

std::string finish_value(std::string_view raw) {
    std::string_view value = text::trim(raw);
    // Both ends must hold the same quote: "'abc'" gives abc, while a value opened with one quote
    // and closed with the other keeps both.
    if (is_enclosed_in(value, '"') || is_enclosed_in(value, '\'')) {
        // A lone quote character is both ends at once and leaves nothing.
        value = value.size() < 2 ? std::string_view() : value.substr(1, value.size() - 2);
    }
    return decode_escapes(value);
}

}  // namespace

std::vector<std::string> parse_sql_values(std::string_view row_text) {
    // Every character but a separating comma belongs to a value as written, so
    // a value is the slice between two separating commas.
    std::vector<std::string> values;
    SqlQuoteReader quotes;
    std::size_t value_begin = 0;
    for (std::size_t pos = 0; pos < row_text.size();) {
        const std::size_t width = quotes.read(row_text, pos);
        if (quotes.read_plain() && row_text[pos] == ',') {
            values.push_back(finish_value(row_text.substr(value_begin, pos - value_begin)));
            value_begin = pos + 1;
        }
        pos += width;
    }
    const std::string_view last = row_text.substr(value_begin);
    // Only a blank last value is dropped. "a,,b" still gives an empty string as its middle value,
    // and an empty row gives no values at all.
    if (!text::trim(last).empty()) {
        values.push_back(finish_value(last));
    }
    return values;
}

}  // namespace vellumark
