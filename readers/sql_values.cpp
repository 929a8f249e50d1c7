/*
 * Splits the text of one row of an SQL INSERT into its values. find_value_commas walks the text
 * with a SqlQuoteReader and keeps only the commas read outside quotes. SqlRowValues holds views of
 * the text and of those positions, and cuts out, trims, unquotes and unescapes a value only when
 * asked for it. parse_sql_values runs both steps and collects every value; the text and the comma
 * list must outlive any SqlRowValues built on them.
 */
#include "readers/sql_values.hpp"

#include "base/byte_scan.hpp"
#include "base/text.hpp"
#include "readers/sql_quotes.hpp"

namespace vellumark {

namespace {

bool is_enclosed_in(std::string_view value, char quote) {
    return !value.empty() && value.front() == quote && value.back() == quote;
}

char escaped_char(char next) {
    switch (next) {
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return next;
    }
}

bool is_decoded_escape(char next) {
    return next == '\'' || next == '"' || next == 'n' || next == 'r' || next == 't';
}

std::string decode_escapes(std::string_view value) {
    // Runs between backslashes are copied whole; only an escape is looked at.
    std::string out;
    out.reserve(value.size());
    std::size_t pos = 0;
    while (pos < value.size()) {
        const std::size_t backslash = find_byte(value, pos, '\\');
        out.append(value.substr(pos, backslash - pos));
        // A backslash in the last place has nothing to escape, so it is copied as it is.
        if (backslash + 1 >= value.size()) {
            out.append(value.substr(backslash));
            break;
        }
        const char next = value[backslash + 1];
        if (is_decoded_escape(next)) {
            out += escaped_char(next);
            pos = backslash + 2;
        } else {
            // A backslash that escapes nothing stays, and so does what follows.
            out += '\\';
            // Only the backslash is consumed, so a backslash after it starts a new escape: the
            // three characters \\n give one backslash and then a newline.
            pos = backslash + 1;
        }
    }
    return out;
}

std::string finish_value(std::string_view raw) {
    std::string_view value = text::trim(raw);
    // Only one pair is removed, and only when both ends are the same quote: 'a' gives a, while "a'
    // stays as it is.
    if (is_enclosed_in(value, '"') || is_enclosed_in(value, '\'')) {
        // A lone quote character is both ends at once and leaves nothing.
        value = value.size() < 2 ? std::string_view() : value.substr(1, value.size() - 2);
    }
    return decode_escapes(value);
}

}  // namespace

std::vector<std::size_t> find_value_commas(std::string_view row_text) {
    std::vector<std::size_t> commas;
    SqlQuoteReader quotes;
    for (std::size_t pos = 0; pos < row_text.size();) {
        const std::size_t width = quotes.read(row_text, pos);
        if (quotes.read_plain() && row_text[pos] == ',') {
            commas.push_back(pos);
        }
        pos = quotes.skip_quoted_run(row_text, pos + width);
    }
    return commas;
}

SqlRowValues::SqlRowValues(std::string_view row_text, std::span<const std::size_t> commas)
    : text_(row_text), commas_(commas), size_(commas.size()) {
    // Every character but a separating comma belongs to a value as written, so
    // a value is the slice between two separating commas.
    const std::size_t last_begin = commas.empty() ? 0 : commas.back() + 1;
    // A last value counts only when the text after the final comma is not blank. For 1, 'a', the
    // commas at 1 and 6 give two values; an empty or all-blank text gives none.
    if (!text::trim(row_text.substr(last_begin)).empty()) {
        ++size_;
    }
}

std::string SqlRowValues::value(std::size_t index) const {
    // For 1,'a b' the commas are {1}, so value 1 spans bytes 2 to 7 and finishes as a b.
    const std::size_t begin = index == 0 ? 0 : commas_[index - 1] + 1;
    const std::size_t end = index < commas_.size() ? commas_[index] : text_.size();
    return finish_value(text_.substr(begin, end - begin));
}

std::vector<std::string> parse_sql_values(std::string_view row_text) {
    const std::vector<std::size_t> commas = find_value_commas(row_text);
    const SqlRowValues row(row_text, commas);
    std::vector<std::string> values;
    values.reserve(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        values.push_back(row.value(i));
    }
    return values;
}

}  // namespace vellumark
