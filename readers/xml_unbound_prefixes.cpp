/*
 * Finds the namespace prefixes a document uses without declaring them, and builds declarations
 * that bind each to a URN of its own. The declarations are written in the document's encoding, for
 * insertion right after the root element's name. find_unbound_prefixes reads the file with a
 * parser that does no namespace processing, so prefixed names arrive as written. PrefixScan
 * follows declaration scopes on a stack while the handlers feed it, and finds where the root's
 * name ends in bytes, lines and columns; result() is read after the parse. place_in_file later
 * maps columns on the root's line back to the file.
 */
#include "readers/xml_unbound_prefixes.hpp"

#include <expat.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/text.hpp"
#include "readers/xml_encodings.hpp"
#include "readers/xml_file_feed.hpp"

namespace vellumark {

namespace {

constexpr std::string_view DECLARATION = "xmlns:";
constexpr std::string_view UNBOUND_NAMESPACE = "urn:x-vellumark:unbound:";

// How the document's characters are written, as far as the inserted
// declarations need to know.
enum class Form { UTF8, ONE_BYTE, UTF16LE, UTF16BE };

// The prefix of a qualified name; empty when it has none.
std::string_view prefix_of(std::string_view name) {
    // wp:post gives wp; a name with no colon gives an empty prefix.
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

// ` xmlns:{prefix}="urn:x-vellumark:unbound:{prefix}"`, as UTF-8. The value
// writes every non-ASCII character as a character reference, so that only the
// name needs the document's encoding.
std::string declaration_of(std::string_view prefix) {
    // For prefix wp the value is UNBOUND_NAMESPACE followed by wp; for a prefix é the value ends
    // in &#xE9; while the attribute name keeps é.
    std::string out(" ");
    out.append(DECLARATION).append(prefix).append("=\"").append(UNBOUND_NAMESPACE);
    for (std::size_t pos = 0; pos < prefix.size();) {
        const char32_t c = text::decode_next(prefix, pos);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            char reference[16];
            std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(c));
            out += reference;
        }
    }
    return out + "\"";
}

void append_utf16(std::string& out, char32_t c, bool little_endian) {
    const auto unit = [&](char32_t u) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        out += little_endian ? low : high;
        out += little_endian ? high : low;
    };
    if (c >= 0x10000) {
        // Above U+FFFF a character becomes a surrogate pair: U+1F600 gives 0xD83D, then 0xDE00.
        unit(0xD800 + ((c - 0x10000) >> 10));
        unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
        unit(c);
    }
}

// `utf8` in the document's form; nothing when a character has no byte there.
std::optional<std::string> encoded(std::string_view utf8, Form form, std::string_view encoding_name) {
    if (form == Form::UTF8) {
        return std::string(utf8);
    }
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = text::decode_next(utf8, pos);
        if (form != Form::ONE_BYTE) {
            append_utf16(out, c, form == Form::UTF16LE);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const auto byte = byte_in_encoding(encoding_name, c)) {
            out += *byte;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

bool is_name_end(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>'; }

// Follows the scope of every prefix declaration while expat reads the document
// without namespace processing, and notes each prefix used outside all of them.
class PrefixScan {
public:
    explicit PrefixScan(XML_Parser parser) : parser_(parser) {}

    void declaration(const XML_Char* encoding) { encoding_ = encoding == nullptr ? "" : encoding; }

    void start(std::string_view name, const XML_Char** attributes) {
        if (!root_seen_) {
            root_seen_ = true;
            find_root_name_end(name);
        }
        // A declaration holds for the element's own name and attributes.
        std::size_t declared = 0;
        for (const XML_Char** attribute = attributes; *attribute != nullptr; attribute += 2) {
            const std::string_view attribute_name(attribute[0]);
            if (attribute_name.starts_with(DECLARATION)) {
                declared_.emplace_back(attribute_name.substr(DECLARATION.size()));
                ++in_scope_[declared_.back()];
                ++declared;
            }
        }
        // The count lets end() pop exactly this element's declarations.
        declared_per_element_.push_back(declared);
        note_use(name);
        for (const XML_Char** attribute = attributes; *attribute != nullptr; attribute += 2) {
            const std::string_view attribute_name(attribute[0]);
            // Declarations themselves are not uses; the element's name and every other attribute
            // name are checked.
            if (attribute_name != "xmlns" && !attribute_name.starts_with(DECLARATION)) {
                note_use(attribute_name);
            }
        }
    }

    void end() {
        for (std::size_t i = declared_per_element_.back(); i > 0; --i) {
            --in_scope_[declared_.back()];
            declared_.pop_back();
        }
        declared_per_element_.pop_back();
    }

    UnboundPrefixes result() const {
        UnboundPrefixes found;
        // Without a place for the declarations no prefix is returned, so read_records keeps its
        // first failure.
        if (!root_name_end_) {
            return found;
        }
        std::string utf8_declarations;
        for (const std::string& prefix : prefixes_) {
            const std::string declaration = declaration_of(prefix);
            if (const auto written = encoded(declaration, form_, encoding_)) {
                found.prefixes.push_back(prefix);
                found.declarations += *written;
                utf8_declarations += declaration;
            }
        }
        found.offset = *root_name_end_;
        found.line = root_line_;
        found.column = root_column_;
        // The width counts the characters of the UTF-8 text with the same text::length used for
        // root_column_, so both are in the same units whatever the document's encoding.
        found.width = text::length(utf8_declarations);
        return found;
    }

private:
    XML_Parser parser_;
    std::string encoding_;
    bool root_seen_ = false;
    std::optional<std::uint64_t> root_name_end_;
    std::uint64_t root_line_ = 0;
    std::uint64_t root_column_ = 0;
    Form form_ = Form::UTF8;
    std::vector<std::string> declared_;  // the prefixes declared by open elements, innermost last
    std::vector<std::size_t> declared_per_element_;
    std::unordered_map<std::string, std::size_t> in_scope_;  // declarations in scope per prefix
    std::vector<std::string> prefixes_;
    std::unordered_set<std::string> noted_;

    void note_use(std::string_view name) {
        const std::string prefix(prefix_of(name));
        // xml and xmlns are bound without a declaration. Each other prefix is noted once, in
        // first-seen order, and only when no open element declares it.
        if (prefix.empty() || prefix == "xml" || prefix == "xmlns" || noted_.contains(prefix)) {
            return;
        }
        if (const auto scope = in_scope_.find(prefix); scope != in_scope_.end() && scope->second > 0) {
            return;
        }
        noted_.insert(prefix);
        prefixes_.push_back(prefix);
    }

    // Where the root's name ends, in bytes of the file and as expat counts
    // lines and columns, found in the start tag's own bytes.
    void find_root_name_end(std::string_view name) {
        int offset = 0;
        int size = 0;
        const char* context = XML_GetInputContext(parser_, &offset, &size);
        const int tag_size = XML_GetCurrentByteCount(parser_);
        // The whole start tag must lie in the context expat still holds; otherwise the root's
        // place stays unknown.
        if (context == nullptr || tag_size < 2 || offset + tag_size > size) {
            return;
        }
        const std::string_view tag(context + offset, static_cast<std::size_t>(tag_size));
        std::size_t unit = 1;
        std::size_t low = 0;  // the byte of a unit that holds an ASCII character
        // The first unit is '<': a zero after it means UTF-16 little-endian, and a zero before it
        // means big-endian. A declared encoding other than UTF-8 means one byte per character.
        if (tag[1] == '\0') {
            form_ = Form::UTF16LE;
            unit = 2;
        } else if (tag[0] == '\0') {
            form_ = Form::UTF16BE;
            unit = 2;
            low = 1;
        } else if (!encoding_.empty() && text::to_lower(encoding_) != "utf-8") {
            form_ = Form::ONE_BYTE;
        }
        std::size_t end = unit;
        // Starting from the unit after '<', step unit by unit until white space, / or > ends the
        // name. In UTF-16 that character's other byte, found through low, must be zero; <rss
        // version=...> in UTF-8 stops at byte 4.
        while (end + unit <= tag.size() &&
               !((unit == 1 || tag[end + 1 - low] == '\0') && is_name_end(tag[end + low]))) {
            end += unit;
        }
        root_name_end_ = static_cast<std::uint64_t>(XML_GetCurrentByteIndex(parser_)) + end;
        root_line_ = XML_GetCurrentLineNumber(parser_);
        // expat's column is that of '<', so adding one and the name's length gives the column
        // right after the name: 4 for <rss at column 0.
        root_column_ = XML_GetCurrentColumnNumber(parser_) + 1 + text::length(name);
    }
};

void XMLCALL on_declaration(void* data, const XML_Char*, const XML_Char* encoding, int) {
    static_cast<PrefixScan*>(data)->declaration(encoding);
}
void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attributes) {
    static_cast<PrefixScan*>(data)->start(name, attributes);
}
void XMLCALL on_end(void* data, const XML_Char*) { static_cast<PrefixScan*>(data)->end(); }

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

}  // namespace

std::pair<std::uint64_t, std::uint64_t> UnboundPrefixes::place_in_file(std::uint64_t reported_line,
                                                                       std::uint64_t reported_column) const {
    // Only the root's line shifts, as the declarations hold no line break, and a column inside
    // them is left alone. With column 4 and width 40, a reported column 50 becomes 10.
    if (reported_line == line && reported_column >= column + width) {
        return {reported_line, reported_column - width};
    }
    return {reported_line, reported_column};
}

UnboundPrefixes find_unbound_prefixes(const std::string& path) {
    // Without namespace processing an undeclared prefix is no error, and names keep their
    // prefixes.
    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
    PrefixScan scan(parser.get());
    // Receives the encoding handler's message during the parse; the result does not use it.
    std::string encoding_failure;
    XML_SetUserData(parser.get(), &scan);
    XML_SetXmlDeclHandler(parser.get(), on_declaration);
    XML_SetElementHandler(parser.get(), on_start, on_end);
    install_encoding_handler(parser.get(), encoding_failure);
    // The scan ends at the first error, which the namespace-aware read that
    // follows meets again and reports.
    parse_xml_file(parser.get(), path);
    return scan.result();
}

}  // namespace vellumark
