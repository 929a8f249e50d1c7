/*
 * Writes a libxml2 node tree back as HTML text for embedding in Markdown. Serializer walks the
 * tree recursively: an element gives its start tag, its children and its end tag, and a void
 * element only its start tag. Text inside script or style is copied as is; inside pre, textarea or
 * listing it is escaped, with line breaks turned into character references; elsewhere it is
 * escaped, and white space runs that hold a line break are collapsed. Comments are collapsed but
 * not escaped. raw_html chooses between writing the node plainly and the block form, which puts
 * the start tag alone on its first line.
 */
#include "writers/raw_html.hpp"

#include <string_view>

namespace vellumark {

namespace {

std::string_view name_of(const xmlNode* node) {
    // libxml2 keeps names as unsigned xmlChar; a null name becomes "", so it matches no tag name.
    return node->name != nullptr ? reinterpret_cast<const char*>(node->name) : "";
}

std::string_view content_of(const xmlNode* node) {
    return node->content != nullptr ? reinterpret_cast<const char*>(node->content) : "";
}

bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    for (const std::string_view candidate : names) {
        if (name == candidate) {
            return true;
        }
    }
    return false;
}

// These elements have no end tag, and their children are not written.
bool is_void(std::string_view name) {
    return is_one_of(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
                            "param", "source", "track", "wbr"});
}

// Text that the browser takes as it is, without references.
bool is_raw_text(std::string_view name) { return name == "script" || name == "style"; }

// Text whose line breaks the browser keeps.
bool is_preformatted(std::string_view name) {
    return name == "pre" || name == "textarea" || name == "listing";
}

// The elements that open an HTML block which blank lines do not end.
bool opens_block_to_end_tag(std::string_view name) { return is_raw_text(name) || is_preformatted(name); }

bool is_html_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

class Serializer {
public:
    explicit Serializer(bool as_block) : as_block_(as_block) {}

    void node(const xmlNode* n, std::string_view in_element) {
        switch (n->type) {
            case XML_ELEMENT_NODE:
                element(n);
                break;
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE:
                text(content_of(n), in_element);
                break;
            case XML_COMMENT_NODE:
                out_ += "<!--";
                collapsed(content_of(n), false);
                out_ += "-->";
                break;
            default:
                break;
        }
    }

    void element(const xmlNode* n) {
        out_ += html_start_tag(n);
        const std::string_view name = name_of(n);
        if (is_void(name)) {
            return;
        }
        children(n);
        out_ += html_end_tag(n);
    }

    void children(const xmlNode* n) {
        const std::string_view name = name_of(n);
        // A depth counter rather than a flag, so leaving a nested pre does not end the outer one;
        // the bool adds 1 or 0.
        preformatted_depth_ += is_preformatted(name);
        for (const xmlNode* child = n->children; child != nullptr; child = child->next) {
            // The child gets this element's name, so the raw-text test looks only at the direct
            // parent.
            node(child, name);
        }
        preformatted_depth_ -= is_preformatted(name);
    }

    std::string take() { return std::move(out_); }
    std::string& out() { return out_; }

private:
    std::string out_;
    bool as_block_;
    int preformatted_depth_ = 0;  // inside pre or textarea, where line breaks show

    void text(std::string_view text, std::string_view in_element) {
        // Copied unescaped, since the browser does not decode references inside script or style.
        if (is_raw_text(in_element)) {
            out_ += text;
        } else if (preformatted_depth_ > 0) {
            // "\n" becomes "&#10;", so preformatted text adds no real line break and cannot
            // produce an empty line, while the browser still shows the break.
            escaped(text, true);
        } else {
            collapsed(text, true);
        }
    }

    // A run of white space that holds a line break shows as one space, so it
    // may become one line break, or a space on one line.
    void collapsed(std::string_view text, bool escape) {
        for (std::size_t pos = 0; pos < text.size();) {
            if (!is_html_space(text[pos])) {
                escaped(text.substr(pos, 1), false, escape);
                ++pos;
                continue;
            }
            // Trace: "a \n  b" gives "a\nb" as a block and "a b" inline; a run with no line break,
            // such as two spaces, is copied unchanged.
            const std::size_t end = text.find_first_not_of(" \t\n\r\f", pos);
            const std::string_view run =
                text.substr(pos, end == std::string_view::npos ? text.size() - pos : end - pos);
            const bool breaks_line = run.find_first_of("\n\r") != std::string_view::npos;
            if (breaks_line) {
                // Never an empty line: it would end the HTML block.
                if (!out_.ends_with('\n')) {
                    out_ += as_block_ ? "\n" : " ";
                }
            } else {
                out_ += run;
            }
            pos += run.size();
        }
    }

    void escaped(std::string_view text, bool keep_line_breaks, bool escape = true) {
        for (const char c : text) {
            // Used for comment text, which the browser does not decode, so it is copied byte for
            // byte.
            if (!escape) {
                out_ += c;
            } else if (c == '&') {
                out_ += "&amp;";
            } else if (c == '<') {
                out_ += "&lt;";
            } else if (c == '>') {
                out_ += "&gt;";
            } else if (keep_line_breaks && c == '\n') {
                out_ += "&#10;";
            } else if (keep_line_breaks && c == '\r') {
                out_ += "&#13;";
            } else {
                out_ += c;
            }
        }
    }
};

// The value stands inside double quotes, so only "&" and "\"" need escaping; line breaks become
// references so that the tag stays on one line.
void append_attribute_value(std::string& out, std::string_view value) {
    for (const char c : value) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\n':
                out += "&#10;";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                out += c;
        }
    }
}

}  // namespace

std::string html_start_tag(const xmlNode* element) {
    std::string tag = "<" + std::string(name_of(element));
    for (const xmlAttr* attribute = element->properties; attribute != nullptr; attribute = attribute->next) {
        tag += ' ';
        tag += reinterpret_cast<const char*>(attribute->name);
        // An attribute with no child node is written as its name alone, for example "disabled".
        if (attribute->children == nullptr) {
            continue;  // a boolean attribute: its name says it all
        }
        tag += "=\"";
        // The value may be split over several child nodes; their contents are appended in order.
        for (const xmlNode* part = attribute->children; part != nullptr; part = part->next) {
            append_attribute_value(tag, content_of(part));
        }
        tag += '"';
    }
    return tag + ">";
}

std::string html_end_tag(const xmlNode* element) { return "</" + std::string(name_of(element)) + ">"; }

std::string raw_html(const xmlNode* node, bool as_block) {
    Serializer serializer(as_block);
    const std::string_view name = name_of(node);
    // The plain path covers inline output, non-element nodes, void elements, and script, style,
    // pre, textarea and listing, whose HTML block lasts until the end tag anyway.
    if (!as_block || node->type != XML_ELEMENT_NODE || is_void(name) || opens_block_to_end_tag(name)) {
        serializer.node(node, "");
        return serializer.take();
    }
    // The start tag alone on the first line opens an HTML block for any tag.
    std::string& out = serializer.out();
    out += html_start_tag(node);
    out += '\n';
    // Since the output now ends in "\n", a leading white space run holding a line break adds
    // nothing.
    serializer.children(node);
    out += html_end_tag(node);
    return serializer.take();
}

}  // namespace vellumark
