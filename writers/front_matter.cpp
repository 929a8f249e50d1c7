/*
 * Builds the YAML front matter of a Markdown file: front_matter writes each field through
 * add_field or add_list, and both quote every value with yaml_quoted. yaml_quoted copies plain
 * characters byte for byte and escapes only quotes, backslashes and the code points needs_escape
 * picks. iso_8601_date converts a date only after checking its shape and ranges, so malformed
 * dates pass through unchanged.
 */
#include "writers/front_matter.hpp"

#include <vector>

#include "base/text.hpp"

namespace vellumark {

namespace {

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

// The two-digit (or four) number at `pos`, or -1.
int number_at(std::string_view text, std::size_t pos, std::size_t digits) {
    int value = 0;
    // The caller keeps pos + digits inside the text: iso_8601_date checks the length of 19 before
    // any call. Four digits give at most 9999, so the value cannot overflow.
    for (std::size_t i = pos; i < pos + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool in_range(int value, int low, int high) { return value >= low && value <= high; }

// Code points a YAML reader does not take as they are in a quoted scalar:
// control characters, the line separators of YAML 1.1, the byte order mark
// and the non-characters U+FFFE and U+FFFF.
bool needs_escape(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0xFEFF || c == 0xFFFE ||
           c == 0xFFFF;
}

std::string escape_sequence(char32_t c) {
    switch (c) {
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case 0x85:
            return "\\N";
        case 0x2028:
            return "\\L";
        case 0x2029:
            return "\\P";
        default:
            break;
    }
    // The named escapes are handled above; any other code point up to 0xFF takes two hex digits,
    // so 0x1B becomes \x1B.
    if (c <= 0xFF) {
        return {'\\', 'x', HEX_DIGITS[c >> 4], HEX_DIGITS[c & 0xF]};
    }
    std::string escaped = "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        escaped += HEX_DIGITS[(c >> shift) & 0xF];
    }
    return escaped;
}

void add_field(std::string& out, std::string_view key, std::string_view value) {
    out += key;
    out += ": ";
    out += yaml_quoted(value);
    out += '\n';
}

void add_list(std::string& out, std::string_view key, const std::vector<std::string>& items) {
    out += key;
    if (items.empty()) {
        // An empty list is written in flow form so that the key reads back as a list and not as
        // null.
        out += ": []\n";
        return;
    }
    out += ":\n";
    for (const std::string& item : items) {
        out += "  - " + yaml_quoted(item) + "\n";
    }
}

}  // namespace

std::string yaml_quoted(std::string_view text) {
    std::string quoted = "\"";
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        // decode_next moves pos past one code point, so start to pos spans its bytes, and plain
        // characters are copied exactly as stored.
        const char32_t c = text::decode_next(text, pos);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (needs_escape(c)) {
            quoted += escape_sequence(c);
        } else {
            quoted += text.substr(start, pos - start);
        }
    }
    return quoted + "\"";
}

std::string iso_8601_date(std::string_view stored) {
    const bool shaped = stored.size() == 19 && stored[4] == '-' && stored[7] == '-' && stored[10] == ' ' &&
                        stored[13] == ':' && stored[16] == ':';
    // A day from 1 to 31 is accepted for every month and any four digits as year; only the shape
    // and these ranges are checked.
    if (!shaped || number_at(stored, 0, 4) < 0 || !in_range(number_at(stored, 5, 2), 1, 12) ||
        !in_range(number_at(stored, 8, 2), 1, 31) || !in_range(number_at(stored, 11, 2), 0, 23) ||
        !in_range(number_at(stored, 14, 2), 0, 59) || !in_range(number_at(stored, 17, 2), 0, 59)) {
        return std::string(stored);
    }
    std::string iso(stored);
    iso[10] = 'T';
    return iso;
}

std::string front_matter(const PostRecord& post, std::string_view excerpt) {
    std::string out = "---\n";
    add_field(out, "title", post.title);
    add_field(out, "date", iso_8601_date(post.post_date));
    add_field(out, "author", post.author);
    add_field(out, "slug", post.post_name);
    add_field(out, "type", post.post_type);
    add_field(out, "status", post.post_status);
    // Every status other than exactly publish, an empty one included, also gets draft: true.
    if (post.post_status != "publish") {
        out += "draft: true\n";
    }
    add_list(out, "categories", post.categories);
    add_list(out, "tags", post.tags);
    if (!excerpt.empty()) {
        add_field(out, "excerpt", excerpt);
    }
    return out + "---\n";
}

}  // namespace vellumark
