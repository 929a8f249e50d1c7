/*
 * Writes a post as a JSON object with two-space indentation and a fixed member order: seven
 * strings, two string lists, and a meta object last so that it alone has no trailing comma.
 * append_string escapes each string. It copies the runs between bytes that need escapes in whole
 * pieces, finding those bytes with a word-at-a-time scan.
 */
#include "writers/post_json.hpp"

#include <vector>

#include "base/byte_scan.hpp"

namespace vellumark {

namespace {

// Bytes from 0x80 up pass through, so UTF-8 text stays as it is.
bool is_escaped(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

// The first byte at or after `pos` that is written escaped, or text.size().
std::size_t find_escaped(std::string_view text, std::size_t pos) {
    using namespace byte_words;
    // The word test checks the same three conditions as is_escaped, across a 64-bit word at once;
    // is_escaped tests single bytes.
    return find_flagged(
        text, pos,
        [](std::uint64_t word) {
            return bytes_equal_to(word, '"') | bytes_equal_to(word, '\\') | bytes_below(word, 0x20);
        },
        is_escaped);
}

void append_string(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    out += '"';
    std::size_t plain_from = 0;
    // Runs between escaped bytes are copied whole.
    for (std::size_t i = find_escaped(text, 0); i < text.size(); i = find_escaped(text, i + 1)) {
        const char c = text[i];
        // plain_from marks the first byte not yet copied; the tail after the last escape is copied
        // after the loop.
        out.append(text, plain_from, i - plain_from);
        plain_from = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += HEX[(c >> 4) & 0xF];
                out += HEX[c & 0xF];
        }
    }
    out.append(text, plain_from);
    out += '"';
}

void append_optional(std::string& out, const MetaText& text) {
    if (text) {
        append_string(out, *text);
    } else {
        out += "null";
    }
}

// An empty list stays on the member's line as "[]". Otherwise each item gets its own line at four
// spaces, and the bracket closes at two, under the member.
void append_list(std::string& out, const std::vector<std::string>& items) {
    if (items.empty()) {
        out += "[]";
        return;
    }
    out += "[\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += "    ";
        append_string(out, items[i]);
        out += i + 1 < items.size() ? ",\n" : "\n";
    }
    out += "  ]";
}

// Entries keep their order, and duplicate keys are all written.
void append_meta(std::string& out, const std::vector<MetaEntry>& meta) {
    if (meta.empty()) {
        out += "{}";
        return;
    }
    out += "{\n";
    for (std::size_t i = 0; i < meta.size(); ++i) {
        out += "    ";
        // An absent key is written as the text "null", as JSON keys must be strings.
        append_string(out, meta[i].key ? *meta[i].key : "null");
        out += ": ";
        // An absent value becomes JSON null.
        append_optional(out, meta[i].value);
        out += i + 1 < meta.size() ? ",\n" : "\n";
    }
    out += "  }";
}

void member(std::string& out, std::string_view key) {
    out += "  \"";
    out += key;
    out += "\": ";
}

}  // namespace

// The escaped title and author go through JSON escaping like any other string, so their HTML
// escapes stay in the text.
std::string post_json(const PostRecord& post, std::string_view escaped_title, std::string_view content,
                      std::string_view excerpt, std::string_view escaped_author) {
    std::string out;
    out.reserve(content.size() + excerpt.size() + 1024);
    out += "{\n";
    // Every member but the last ends its line with a comma.
    const auto text_member = [&out](std::string_view key, std::string_view value) {
        member(out, key);
        append_string(out, value);
        out += ",\n";
    };
    const auto list_member = [&out](std::string_view key, const std::vector<std::string>& items) {
        member(out, key);
        append_list(out, items);
        out += ",\n";
    };
    text_member("title", escaped_title);
    text_member("content", content);
    text_member("excerpt", excerpt);
    text_member("post_date", post.post_date);
    text_member("author", escaped_author);
    list_member("categories", post.categories);
    list_member("tags", post.tags);
    text_member("post_type", post.post_type);
    text_member("post_name", post.post_name);
    // meta is written last, with no comma, just before the closing brace.
    member(out, "meta");
    append_meta(out, post.meta);
    out += "\n}";
    return out;
}

}  // namespace vellumark
