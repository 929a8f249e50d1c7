/*
 * Converts HTML to Markdown by parsing it with libxml2's HTML parser and walking the resulting
 * tree. Each element is classified by name through the KINDS and RAW tables. FullMarkdown walks
 * block content into a list of Block values, while running text and inline elements build up in an
 * InlineMarkdown until a block boundary flushes it as a paragraph; the blocks are then joined with
 * empty lines. Elements with no Markdown form, or whose shape Markdown cannot hold, are written
 * back as HTML through raw_html. The walker's depth counters are state shared across the
 * recursion, stopping nested strong, emphasis, strike or links from repeating their delimiters.
 * When parsing yields no root or hits an internal error, the regex-based html_to_markdown is used
 * instead.
 */
#include "writers/markdown_full.hpp"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "writers/markdown.hpp"
#include "writers/markdown_inline.hpp"
#include "writers/raw_html.hpp"

namespace vellumark {

namespace {

// The classification that decides how an element is written; is_inline splits it into kinds that
// stay in a line and kinds that start a block.
enum class Kind {
    Container,  // its children are blocks and text: body, div, p, figure, ...
    Heading,
    Preformatted,
    List,
    ListItem,
    Quote,
    Rule,
    Table,
    Caption,  // a figure's caption, written in italics
    Raw,      // passed through as HTML
    Strong,
    Emphasis,
    Strike,
    Code,
    Link,
    Image,
    Break,
    KeptTag,  // inline HTML kept around its Markdown content: sup, sub, u, ...
    Unwrapped,
};

struct NamedKind {
    std::string_view name;
    Kind kind;
};

// Searched from the front by kind_of, so the first entry with an element's exact name wins.
constexpr NamedKind KINDS[] = {
    {"html", Kind::Container},    {"head", Kind::Container},    {"body", Kind::Container},
    {"div", Kind::Container},     {"p", Kind::Container},       {"section", Kind::Container},
    {"article", Kind::Container}, {"header", Kind::Container},  {"footer", Kind::Container},
    {"main", Kind::Container},    {"aside", Kind::Container},   {"nav", Kind::Container},
    {"center", Kind::Container},  {"address", Kind::Container}, {"hgroup", Kind::Container},
    {"figure", Kind::Container},  {"h1", Kind::Heading},        {"h2", Kind::Heading},
    {"h3", Kind::Heading},        {"h4", Kind::Heading},        {"h5", Kind::Heading},
    {"h6", Kind::Heading},        {"pre", Kind::Preformatted},  {"listing", Kind::Preformatted},
    {"xmp", Kind::Preformatted},  {"ul", Kind::List},           {"ol", Kind::List},
    {"menu", Kind::List},         {"li", Kind::ListItem},       {"blockquote", Kind::Quote},
    {"hr", Kind::Rule},           {"table", Kind::Table},       {"figcaption", Kind::Caption},
    {"strong", Kind::Strong},     {"b", Kind::Strong},          {"em", Kind::Emphasis},
    {"i", Kind::Emphasis},        {"del", Kind::Strike},        {"s", Kind::Strike},
    {"strike", Kind::Strike},     {"code", Kind::Code},         {"kbd", Kind::Code},
    {"samp", Kind::Code},         {"tt", Kind::Code},           {"a", Kind::Link},
    {"img", Kind::Image},         {"br", Kind::Break},          {"sup", Kind::KeptTag},
    {"sub", Kind::KeptTag},       {"u", Kind::KeptTag},         {"mark", Kind::KeptTag},
    {"ins", Kind::KeptTag},       {"small", Kind::KeptTag},     {"big", Kind::KeptTag},
    {"abbr", Kind::KeptTag},      {"acronym", Kind::KeptTag},   {"dfn", Kind::KeptTag},
    {"q", Kind::KeptTag},         {"var", Kind::KeptTag},       {"time", Kind::KeptTag},
    {"bdi", Kind::KeptTag},       {"bdo", Kind::KeptTag},       {"ruby", Kind::KeptTag},
    {"rt", Kind::KeptTag},        {"rp", Kind::KeptTag},        {"cite", Kind::KeptTag},
    {"wbr", Kind::KeptTag},       {"span", Kind::Unwrapped},    {"font", Kind::Unwrapped},
    {"label", Kind::Unwrapped},   {"picture", Kind::Unwrapped}, {"nobr", Kind::Unwrapped},
};

// Elements Markdown has no form for, which pass through as HTML.
constexpr std::string_view RAW[] = {
    "iframe",   "video",  "audio",  "script",   "style",    "object",   "embed",    "canvas",
    "svg",      "math",   "form",   "fieldset", "details",  "dl",       "noscript", "select",
    "textarea", "button", "input",  "map",      "template", "frameset", "noframes", "applet",
    "dialog",   "meta",   "link",   "title",    "base",     "marquee",  "source",   "track",
    "param",    "area",   "output", "progress", "meter",    "slot",
};

// A node without a name gives an empty string, which matches no table entry.
std::string_view name_of(const xmlNode* node) {
    return node->name != nullptr ? reinterpret_cast<const char*>(node->name) : "";
}

std::string_view content_of(const xmlNode* node) {
    return node->content != nullptr ? reinterpret_cast<const char*>(node->content) : "";
}

// Names found in neither table fall to Unwrapped, so an unknown element's children are written as
// if it were not there.
Kind kind_of(const xmlNode* element) {
    const std::string_view name = name_of(element);
    for (const NamedKind& named : KINDS) {
        if (named.name == name) {
            return named.kind;
        }
    }
    return std::find(std::begin(RAW), std::end(RAW), name) != std::end(RAW) ? Kind::Raw : Kind::Unwrapped;
}

// Raw and Table are not inline here, so they become blocks in a container; inline_element still
// handles them when they appear inside a line.
bool is_inline(Kind kind) {
    switch (kind) {
        case Kind::Strong:
        case Kind::Emphasis:
        case Kind::Strike:
        case Kind::Code:
        case Kind::Link:
        case Kind::Image:
        case Kind::Break:
        case Kind::KeptTag:
        case Kind::Unwrapped:
            return true;
        default:
            return false;
    }
}

// An attribute's value, and whether the element has it at all.
std::pair<std::string, bool> attribute(const xmlNode* element, const char* name) {
    // xmlGetNoNsProp returns an allocated copy, which is freed once it has been copied into the
    // string. The bool lets callers tell an absent attribute from an empty one, as link titles and
    // spans need.
    xmlChar* value = xmlGetNoNsProp(element, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr) {
        return {"", false};
    }
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return {std::move(text), true};
}

// Only text and CDATA add characters, and each br adds a line break; comments and other node types
// add nothing, and every other element is recursed into whatever its kind.
void append_text_content(const xmlNode* node, std::string& out) {
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            out += content_of(child);
        } else if (child->type == XML_ELEMENT_NODE) {
            if (kind_of(child) == Kind::Break) {
                out += '\n';
            } else {
                append_text_content(child, out);
            }
        }
    }
}

// Whether the element holds text only, maybe styled by elements that a
// code span or block can drop (syntax highlighting); links, images and
// other markup need HTML to stay.
bool holds_plain_code(const xmlNode* element) {
    // Each nested element must be on this list and plain itself, so <code><span>x</span></code> is
    // plain but <code><a>x</a></code> is not.
    static constexpr std::string_view PLAIN[] = {"span", "br", "font", "code", "kbd", "samp", "tt", "var"};
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) {
            continue;
        }
        if (std::find(std::begin(PLAIN), std::end(PLAIN), name_of(child)) == std::end(PLAIN) ||
            !holds_plain_code(child)) {
            return false;
        }
    }
    return true;
}

// Depth-first: true as soon as any element below has the name.
bool has_descendant(const xmlNode* element, std::string_view name) {
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && (name_of(child) == name || has_descendant(child, name))) {
            return true;
        }
    }
    return false;
}

std::string text_content(const xmlNode* node) {
    std::string text;
    append_text_content(node, text);
    return text;
}

// WordPress's block editor marks its blocks with comments ("wp:paragraph");
// they mean nothing to a reader of the Markdown.
bool is_block_editor_comment(std::string_view comment) {
    // An empty or whitespace-only comment is not a marker, so it is kept like any other comment.
    const std::size_t start = comment.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return false;
    }
    const std::string_view rest = comment.substr(start);
    // Both opening and closing markers count.
    return rest.starts_with("wp:") || rest.starts_with("/wp:");
}

// Where an empty line in the text (a WordPress paragraph break) ends, at or
// after `from`; npos when there is none.
std::pair<std::size_t, std::size_t> find_empty_line(std::string_view text, std::size_t from) {
    // `at` is the line break that starts the empty line, and the end is the first character after
    // the whole run of blank lines. For "a\n \nb", at is 1, the next character that is not a space
    // is the break at 3, and the end is 4, so "a" and "b" are split.
    for (std::size_t at = text.find('\n', from); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        const std::size_t next = text.find_first_not_of(" \t\r\f", at + 1);
        if (next != std::string_view::npos && text[next] == '\n') {
            const std::size_t end = text.find_first_not_of(" \t\r\f\n", next);
            // Blank lines at the end of the text run to its size, so nothing follows them.
            return {at, end == std::string_view::npos ? text.size() : end};
        }
    }
    return {std::string_view::npos, std::string_view::npos};
}

// The language of a code block, from a "language-x" or "lang-x" class.
std::string code_language(const xmlNode* element) {
    // The class attribute is split into words on HTML whitespace, and the first word with a known
    // prefix and a non-empty rest gives the language; "language-cpp" gives "cpp".
    const std::string classes = attribute(element, "class").first;
    std::size_t pos = 0;
    while (pos < classes.size()) {
        const std::size_t start = classes.find_first_not_of(" \t\r\n\f", pos);
        if (start == std::string::npos) {
            break;
        }
        std::size_t end = classes.find_first_of(" \t\r\n\f", start);
        if (end == std::string::npos) {
            end = classes.size();
        }
        const std::string_view word = std::string_view(classes).substr(start, end - start);
        for (const std::string_view prefix : {std::string_view("language-"), std::string_view("lang-")}) {
            if (word.starts_with(prefix) && word.size() > prefix.size() &&
                word.find_first_of("`~") == std::string_view::npos) {
                return std::string(word.substr(prefix.size()));
            }
        }
        pos = end;
    }
    return "";
}

// For code "a ``` b" the longest backtick run is 3, so the fence is four backticks and cannot be
// closed early; a fence is never shorter than three.
std::string fenced_code(std::string code, const std::string& language) {
    if (code.starts_with('\n')) {
        code.erase(0, 1);  // the line break right after <pre> is not shown
    }
    std::size_t longest = 0;
    std::size_t run = 0;
    for (const char c : code) {
        run = c == '`' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    const std::string fence(std::max<std::size_t>(3, longest + 1), '`');
    // The closing fence needs its own line; empty code gives the fence, the language, a line break
    // and the fence.
    if (!code.empty() && !code.ends_with('\n')) {
        code += '\n';
    }
    return fence + language + "\n" + code + fence;
}

// Every line of `text` after a prefix: `first` for the first line, `rest`
// for the others; empty lines get the prefix without its trailing spaces.
std::string prefix_lines(std::string_view text, std::string_view first, std::string_view rest) {
    // For "a\n\nb" with "> " this gives "> a", ">" and "> b". A prefix of spaces only finds no
    // non-space, and npos plus one wraps to 0, so its empty lines get nothing.
    std::string out;
    std::size_t start = 0;
    bool is_first = true;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        const std::string_view prefix = is_first ? first : rest;
        if (line.empty()) {
            out += prefix.substr(0, prefix.find_last_not_of(' ') + 1);
        } else {
            out += prefix;
            out += line;
        }
        if (end == std::string_view::npos) {
            break;
        }
        out += '\n';
        start = end + 1;
        is_first = false;
    }
    return out;
}

// Only text nodes count; a blank CDATA section is not blank text.
bool is_blank_text(const xmlNode* node) {
    return node->type == XML_TEXT_NODE &&
           content_of(node).find_first_not_of(" \t\r\n\f") == std::string_view::npos;
}

// Whether everything inside is text and inline elements Markdown can write.
bool holds_only_inline(const xmlNode* parent) {
    // Recursive: every element at any depth must be of an inline kind.
    for (const xmlNode* child = parent->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && (!is_inline(kind_of(child)) || !holds_only_inline(child))) {
            return false;
        }
    }
    return true;
}

// The cells of one row, or false when the row does not fit a Markdown table:
// a merged cell, a cell holding blocks, something else than cells.
bool row_cells(const xmlNode* row, std::vector<const xmlNode*>& cells) {
    // Blank text and comments between cells are skipped. A row with no cells succeeds with nothing
    // added.
    for (const xmlNode* child = row->children; child != nullptr; child = child->next) {
        if (is_blank_text(child) || child->type == XML_COMMENT_NODE) {
            continue;
        }
        const std::string_view name = name_of(child);
        if (child->type != XML_ELEMENT_NODE || (name != "td" && name != "th") || !holds_only_inline(child)) {
            return false;
        }
        // A span attribute is accepted only when it is exactly "1".
        for (const char* span : {"colspan", "rowspan"}) {
            const auto [value, has_value] = attribute(child, span);
            if (has_value && value != "1") {
                return false;
            }
        }
        cells.push_back(child);
    }
    return true;
}

// `in_head` marks rows taken from a thead.
struct TableRow {
    std::vector<const xmlNode*> cells;
    bool in_head = false;
};

// The rows of a table that fits Markdown, or false when it does not: it has
// a caption, a row that does not fit, or other content.
bool table_rows(const xmlNode* table, std::vector<TableRow>& rows) {
    // A caption, or any element other than col, colgroup, a row group or tr, makes the whole table
    // fail.
    for (const xmlNode* child = table->children; child != nullptr; child = child->next) {
        if (is_blank_text(child) || child->type == XML_COMMENT_NODE) {
            continue;
        }
        const std::string_view name = name_of(child);
        if (child->type != XML_ELEMENT_NODE) {
            return false;
        }
        if (name == "colgroup" || name == "col") {
            continue;
        }
        const bool is_group = name == "thead" || name == "tbody" || name == "tfoot";
        if (!is_group && name != "tr") {
            return false;
        }
        // For a row group the loop runs over its children; for a bare tr it visits that one row,
        // since `row` becomes null after it.
        for (const xmlNode* row = is_group ? child->children : child; row != nullptr;
             row = is_group ? row->next : nullptr) {
            if (is_blank_text(row) || row->type == XML_COMMENT_NODE) {
                continue;
            }
            TableRow cells;
            // Only thead rows are marked head rows; rows of tbody, of tfoot and bare rows are not.
            cells.in_head = name == "thead";
            if (row->type != XML_ELEMENT_NODE || name_of(row) != "tr" || !row_cells(row, cells.cells)) {
                return false;
            }
            rows.push_back(std::move(cells));
        }
    }
    return true;
}

// A row counts as a header when it comes from thead or all its cells are th; an empty row outside
// thead does not count.
bool is_header_row(const TableRow& row) {
    return row.in_head ||
           (!row.cells.empty() && std::all_of(row.cells.begin(), row.cells.end(),
                                              [](const xmlNode* cell) { return name_of(cell) == "th"; }));
}

// A column's delimiter from its header cell's align attribute or text-align style.
std::string_view column_delimiter(const xmlNode* header_cell) {
    // A text-align in the style attribute wins over the align attribute.
    std::string align = attribute(header_cell, "align").first;
    const std::string style = attribute(header_cell, "style").first;
    const std::size_t property = style.find("text-align");
    if (property != std::string::npos) {
        // The 10 skips "text-align". For "text-align: right;" the value starts at index 12 and
        // ends at the semicolon, giving "right"; with no space or semicolon after it, the value
        // runs to the end.
        const std::size_t value = style.find_first_not_of(" :", property + 10);
        if (value != std::string::npos) {
            align = style.substr(value, style.find_first_of(" ;", value) - value);
        }
    }
    // Values are matched exactly, so anything other than these three words gives a plain
    // delimiter.
    if (align == "center") {
        return ":---:";
    }
    if (align == "right") {
        return "---:";
    }
    return align == "left" ? ":---" : "---";
}

enum class BlockKind { Paragraph, List, Other };

// One finished piece of output, joined with the others by join_blocks; list fields only matter for
// List blocks.
struct Block {
    BlockKind kind;
    std::string text;
    bool ordered = false;
    bool alternate_marker = false;  // "*" or ")", so that it does not join the list before it
    // Whether this list may follow paragraph text without an empty line: a bullet list always may,
    // an ordered one only when it starts at 1.
    bool interrupts_paragraph = false;
    bool of_orphan_items = false;  // list items met outside a list
};

// Blocks apart by an empty line; inside a list item a list follows its text
// directly, so that the item stays tight.
std::string join_blocks(const std::vector<Block>& blocks, bool in_list_item) {
    // An empty line is left out only inside a list item, between paragraph text and a following
    // list that can interrupt it.
    std::string out;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i > 0) {
            const bool tight = in_list_item && blocks[i].kind == BlockKind::List &&
                               blocks[i - 1].kind == BlockKind::Paragraph && blocks[i].interrupts_paragraph;
            out += tight ? "\n" : "\n\n";
        }
        out += blocks[i].text;
    }
    return out;
}

// One instance serves one conversion: its depth counters are raised and lowered around nested
// inline content and must be back at zero between top-level calls.
class FullMarkdown {
public:
    // The output ends in a line break unless it is empty.
    std::string convert(const xmlNode* root) {
        std::vector<Block> blocks;
        InlineMarkdown paragraph;
        walk_container(root, blocks, paragraph);
        flush(paragraph, blocks);
        std::string out = join_blocks(blocks, false);
        if (!out.empty()) {
            out += '\n';
        }
        return out;
    }

private:
    // How many enclosing elements of each kind are open; delimited and link read them to avoid
    // nesting the same markup.
    int strong_depth_ = 0;
    int emphasis_depth_ = 0;
    int strike_depth_ = 0;
    int link_depth_ = 0;

    // An empty paragraph adds no block, so calling this twice in a row is harmless.
    static void flush(InlineMarkdown& paragraph, std::vector<Block>& blocks) {
        std::string text = paragraph.take();
        if (!text.empty()) {
            blocks.push_back({BlockKind::Paragraph, std::move(text)});
        }
    }

    // Flushing first keeps the text before a block ahead of it in the output.
    static void add_block(std::vector<Block>& blocks, InlineMarkdown& paragraph, std::string text) {
        flush(paragraph, blocks);
        blocks.push_back({BlockKind::Other, std::move(text)});
    }

    // Other node types, such as processing instructions, add nothing.
    void walk_container(const xmlNode* parent, std::vector<Block>& blocks, InlineMarkdown& paragraph) {
        for (const xmlNode* child = parent->children; child != nullptr; child = child->next) {
            switch (child->type) {
                case XML_TEXT_NODE:
                case XML_CDATA_SECTION_NODE:
                    container_text(content_of(child), blocks, paragraph);
                    break;
                case XML_COMMENT_NODE:
                    if (!is_block_editor_comment(content_of(child))) {
                        // Comments other than editor markers are kept as HTML blocks.
                        add_block(blocks, paragraph, raw_html(child, true));
                    }
                    break;
                case XML_ELEMENT_NODE:
                    container_element(child, blocks, paragraph);
                    break;
                default:
                    break;
            }
        }
    }

    // An empty line in text between blocks parts paragraphs, as WordPress shows it.
    static void container_text(std::string_view text, std::vector<Block>& blocks, InlineMarkdown& paragraph) {
        // Each empty line ends the current paragraph; the text after the last one stays open, so
        // following inline elements join it.
        std::size_t start = 0;
        for (auto [at, end] = find_empty_line(text, 0); at != std::string_view::npos;
             std::tie(at, end) = find_empty_line(text, start)) {
            paragraph.add_text(text.substr(start, at - start));
            flush(paragraph, blocks);
            start = end;
        }
        paragraph.add_text(text.substr(start));
    }

    void container_element(const xmlNode* element, std::vector<Block>& blocks, InlineMarkdown& paragraph) {
        Kind kind = kind_of(element);
        // Turning the code element into a container lets the pre inside become a fenced block
        // rather than a code span.
        if (kind == Kind::Code && has_descendant(element, "pre")) {
            kind = Kind::Container;  // <code><pre>...</pre></code>: the block inside counts
        }
        if (is_inline(kind)) {
            inline_element(element, kind, paragraph);
            return;
        }
        switch (kind) {
            case Kind::ListItem:
                flush(paragraph, blocks);
                orphan_item(element, blocks);
                break;
            case Kind::Container:
                // Flushing before and after keeps a container's text apart from its neighbours, so
                // two <p> elements in a row give two paragraphs.
                flush(paragraph, blocks);
                walk_container(element, blocks, paragraph);
                flush(paragraph, blocks);
                break;
            case Kind::Heading:
                add_block(blocks, paragraph, heading(element));
                break;
            case Kind::Preformatted:
                // A pre holding links or other markup stays HTML so that markup is not lost.
                add_block(blocks, paragraph,
                          holds_plain_code(element) ? preformatted(element) : raw_html(element, true));
                break;
            case Kind::List:
                flush(paragraph, blocks);
                // The blocks so far are passed in so the list can pick the other marker when a
                // list of the same type comes just before it.
                blocks.push_back(list(element, blocks));
                break;
            case Kind::Quote:
                add_block(blocks, paragraph, quote(element));
                break;
            case Kind::Rule:
                add_block(blocks, paragraph, "---");
                break;
            case Kind::Table:
                add_block(blocks, paragraph, table(element));
                break;
            case Kind::Caption:
                add_block(blocks, paragraph, caption(element));
                break;
            // Only Raw reaches this case, since every inline kind returned earlier.
            default:
                add_block(blocks, paragraph, raw_html(element, true));
                break;
        }
    }

    // The same walk as walk_container, but everything goes into one InlineMarkdown and comments
    // become inline HTML.
    void inline_children(const xmlNode* parent, InlineMarkdown& out) {
        for (const xmlNode* child = parent->children; child != nullptr; child = child->next) {
            switch (child->type) {
                case XML_TEXT_NODE:
                case XML_CDATA_SECTION_NODE:
                    out.add_text(content_of(child));
                    break;
                case XML_COMMENT_NODE:
                    if (!is_block_editor_comment(content_of(child))) {
                        out.add_markup(raw_html(child, false));
                    }
                    break;
                case XML_ELEMENT_NODE:
                    inline_element(child, kind_of(child), out);
                    break;
                default:
                    break;
            }
        }
    }

    // `**`, `*` or `~~` around the content, unless the same is open already.
    void delimited(const xmlNode* element, int& depth, std::string_view delimiter, std::string_view html_tag,
                   InlineMarkdown& out) {
        // An element nested in one of its own kind adds no second delimiter, so
        // <b><strong>x</strong></b> gives "**x**".
        if (depth > 0) {
            inline_children(element, out);
            return;
        }
        // The inner text inherits the outer context; the depth counter is raised while it is
        // built.
        InlineMarkdown inner(out.context());
        ++depth;
        inline_children(element, inner);
        --depth;
        out.add_emphasis(std::move(inner), delimiter, html_tag);
    }

    void inline_element(const xmlNode* element, Kind kind, InlineMarkdown& out) {
        switch (kind) {
            case Kind::Strong:
                delimited(element, strong_depth_, "**", "strong", out);
                break;
            case Kind::Emphasis:
                delimited(element, emphasis_depth_, "*", "em", out);
                break;
            case Kind::Strike:
                delimited(element, strike_depth_, "~~", "del", out);
                break;
            case Kind::Code:
                // Plain code becomes a code span of its text; code holding other markup keeps its
                // tags as HTML around Markdown content.
                if (holds_plain_code(element)) {
                    out.add_code(text_content(element));
                } else {
                    kept_tag(element, out);
                }
                break;
            case Kind::Link:
                link(element, out);
                break;
            case Kind::Image:
                out.add_markup(image(element));
                break;
            case Kind::Break:
                out.add_hard_break();
                break;
            case Kind::KeptTag:
                kept_tag(element, out);
                break;
            // Inside a line, elements with no inline form are written as inline HTML.
            case Kind::Raw:
            case Kind::Table:
                out.add_markup(raw_html(element, false));
                break;
            // A pre met inside a line becomes a code span of its text.
            case Kind::Preformatted:
                out.add_code(text_content(element));
                break;
            // A rule inside a line is dropped.
            case Kind::Rule:
                break;
            case Kind::Unwrapped:
                inline_children(element, out);
                break;
            // Containers, headings, lists, items, quotes and captions reach this case.
            default:
                // A block inside a line keeps its text, apart from its neighbours.
                out.add_text(" ");
                inline_children(element, out);
                out.add_text(" ");
                break;
        }
    }

    // The element's tags as HTML around its content as Markdown.
    void kept_tag(const xmlNode* element, InlineMarkdown& out) {
        // wbr is a void element: it has no content and no end tag.
        out.add_markup(html_start_tag(element));
        if (name_of(element) != "wbr") {
            inline_children(element, out);
            out.add_markup(html_end_tag(element));
        }
    }

    // Without an href, or inside another link, only the content is written, since Markdown links
    // cannot nest.
    void link(const xmlNode* element, InlineMarkdown& out) {
        const auto [href, has_href] = attribute(element, "href");
        if (!has_href || link_depth_ > 0) {
            inline_children(element, out);
            return;
        }
        InlineMarkdown text(out.context());
        ++link_depth_;
        inline_children(element, text);
        --link_depth_;
        // The destination and optional title go through the Markdown link helpers before being
        // closed by ")".
        std::string target = "](" + markdown_link_destination(href);
        const auto [title, has_title] = attribute(element, "title");
        if (has_title) {
            target += " " + markdown_link_title(title);
        }
        out.add_wrapped(std::move(text), "[", target + ")", true);
    }

    // The alt text goes through InlineMarkdown to escape it; a missing src gives an empty
    // destination. No walker state is read, so this is static.
    static std::string image(const xmlNode* element) {
        InlineMarkdown alt;
        alt.add_text(attribute(element, "alt").first);
        std::string markdown =
            "![" + alt.take() + "](" + markdown_link_destination(attribute(element, "src").first);
        const auto [title, has_title] = attribute(element, "title");
        if (has_title) {
            markdown += " " + markdown_link_title(title);
        }
        return markdown + ")";
    }

    // The heading context is passed to InlineMarkdown for the heading's content.
    std::string heading(const xmlNode* element) {
        InlineMarkdown text(InlineMarkdown::Context::Heading);
        inline_children(element, text);
        std::string content = text.take();
        // A closing run of "#" would be taken for the end of the heading.
        const std::size_t run = content.find_last_not_of('#') + 1;
        if (run < content.size() && (run == 0 || content[run - 1] != '\\')) {
            content.insert(run, 1, '\\');
        }
        // The level is the digit in "h1" to "h6"; an empty heading is the bare run of "#".
        const std::string level(static_cast<std::size_t>(name_of(element)[1] - '0'), '#');
        return content.empty() ? level : level + " " + content;
    }

    // The language comes from the pre's own class, else from its first direct code child that
    // names one; the loop stops once a language is found.
    static std::string preformatted(const xmlNode* element) {
        std::string language = code_language(element);
        for (const xmlNode* child = element->children; language.empty() && child != nullptr;
             child = child->next) {
            if (child->type == XML_ELEMENT_NODE && name_of(child) == "code") {
                language = code_language(child);
            }
        }
        return fenced_code(text_content(element), language);
    }

    // Raising emphasis_depth_ makes an em inside the caption add no "*" of its own, since the
    // whole caption is wrapped in one.
    std::string caption(const xmlNode* element) {
        InlineMarkdown text;
        ++emphasis_depth_;
        inline_children(element, text);
        --emphasis_depth_;
        InlineMarkdown wrapped;
        wrapped.add_emphasis(std::move(text), "*", "em");
        return wrapped.take();
    }

    // The quote's content is built as its own blocks and then prefixed, so its empty lines become
    // a bare ">".
    std::string quote(const xmlNode* element) {
        std::vector<Block> blocks;
        InlineMarkdown paragraph;
        walk_container(element, blocks, paragraph);
        flush(paragraph, blocks);
        return prefix_lines(join_blocks(blocks, false), "> ", "> ");
    }

    // A text child becomes the item's text and an li is walked as a container; any other element,
    // such as a list nested directly in the list, is converted as one element. The blocks are
    // joined as inside an item, so a list after the text stays tight.
    std::string list_item(const xmlNode* item) {
        std::vector<Block> blocks;
        InlineMarkdown paragraph;
        if (item->type == XML_TEXT_NODE) {
            paragraph.add_text(content_of(item));
        } else if (kind_of(item) == Kind::ListItem) {
            walk_container(item, blocks, paragraph);
        } else {
            container_element(item, blocks, paragraph);
        }
        flush(paragraph, blocks);
        return join_blocks(blocks, true);
    }

    // A list item outside any list, shown as one all the same: it joins the
    // items outside a list just before it.
    void orphan_item(const xmlNode* item, std::vector<Block>& blocks) {
        // Continuation lines are indented two spaces, under the text after "- ".
        const std::string content = list_item(item);
        const std::string line = content.empty() ? "-" : prefix_lines(content, "- ", "  ");
        // Orphans in a row append to the same block, forming one list.
        if (!blocks.empty() && blocks.back().of_orphan_items) {
            blocks.back().text += "\n" + line;
            return;
        }
        Block block{BlockKind::List, line};
        block.of_orphan_items = true;
        block.interrupts_paragraph = true;
        // Directly after a plain bullet list, the first "-" becomes "*" so the two lists stay
        // apart.
        if (!blocks.empty() && blocks.back().kind == BlockKind::List && !blocks.back().ordered &&
            !blocks.back().alternate_marker) {
            block.text = "*" + block.text.substr(1);
            block.alternate_marker = true;
        }
        blocks.push_back(std::move(block));
    }

    Block list(const xmlNode* element, const std::vector<Block>& before) {
        const bool ordered = name_of(element) == "ol";
        // An ordered list counts from 1 unless start holds a whole integer: "5" gives 5, "-3" is
        // clamped to 0, and "5x" or an empty value keeps 1.
        long long number = 1;
        if (ordered) {
            const std::string start = attribute(element, "start").first;
            long long value = 0;
            const auto [end, error] = std::from_chars(start.data(), start.data() + start.size(), value);
            if (error == std::errc() && end == start.data() + start.size()) {
                number = std::clamp<long long>(value, 0, 999'999'999);  // Markdown takes up to nine digits
            }
        }
        Block block{BlockKind::List, "", ordered};
        // The marker alternates between "-" and "*", or "." and ")", against a directly preceding
        // list of the same type.
        block.alternate_marker = !before.empty() && before.back().kind == BlockKind::List &&
                                 before.back().ordered == ordered && !before.back().alternate_marker;
        block.interrupts_paragraph = !ordered || number == 1;
        for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
            const bool is_text = child->type == XML_TEXT_NODE;
            // Blank text and nodes other than elements, such as comments, are skipped; text with
            // content becomes an item of its own.
            if (is_text ? content_of(child).find_first_not_of(" \t\r\n\f") == std::string_view::npos
                        : child->type != XML_ELEMENT_NODE) {
                continue;
            }
            // Numbers count up per item: starting at 9 gives "9." and then "10.". The following
            // lines are indented one more than the marker's width, four spaces under "10.".
            std::string marker = ordered ? std::to_string(number++) + (block.alternate_marker ? ")" : ".")
                                         : std::string(block.alternate_marker ? "*" : "-");
            const std::string content = list_item(child);
            if (!block.text.empty()) {
                block.text += '\n';
            }
            // An empty item is its marker alone, with no trailing space.
            if (content.empty()) {
                block.text += marker;
                continue;
            }
            block.text += prefix_lines(content, marker + " ", std::string(marker.size() + 1, ' '));
        }
        return block;
    }

    // Rows shorter than `columns` are padded with empty cells, so a two-cell row of a three-column
    // table gives "| a | b |  |".
    std::string table_row(const std::vector<const xmlNode*>& cells, std::size_t columns) {
        std::string line = "|";
        for (std::size_t column = 0; column < columns; ++column) {
            InlineMarkdown cell(InlineMarkdown::Context::TableCell);
            if (column < cells.size()) {
                inline_children(cells[column], cell);
            }
            line += " " + cell.take() + " |";
        }
        return line;
    }

    // A table with a header row and plain cells as a Markdown table, any other as HTML.
    std::string table(const xmlNode* element) {
        std::vector<TableRow> rows;
        // A table whose shape does not fit, that has no rows, or whose first row is not a header
        // row stays HTML.
        if (!table_rows(element, rows) || rows.empty() || !is_header_row(rows.front())) {
            return raw_html(element, true);
        }
        // The widest row sets the column count, which is at least 1.
        std::size_t columns = 1;
        for (const TableRow& row : rows) {
            columns = std::max(columns, row.cells.size());
        }
        std::string out = table_row(rows.front().cells, columns) + "\n|";
        for (std::size_t column = 0; column < columns; ++column) {
            const std::string_view delimiter =
                column < rows.front().cells.size() ? column_delimiter(rows.front().cells[column]) : "---";
            out += " " + std::string(delimiter) + " |";
        }
        // Every row after the first, even a later thead row, becomes a body row.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            out += "\n" + table_row(rows[i].cells, columns);
        }
        return out;
    }
};

}  // namespace

std::string html_to_full_markdown(std::string_view html) {
    // Empty input returns empty output without creating a parser.
    if (html.empty()) {
        return "";
    }
    using Context = std::unique_ptr<htmlParserCtxt, decltype(&htmlFreeParserCtxt)>;
    using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;
    const Context context(htmlNewParserCtxt(), htmlFreeParserCtxt);
    // A missing context, or input longer than the int length the parser takes, is reported as
    // bad_alloc.
    if (!context || html.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::bad_alloc();
    }
    // Compact: short texts live inside their nodes, which saves an allocation each.
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
                        HTML_PARSE_NODEFDTD | HTML_PARSE_COMPACT;
    // The encoding is given as UTF-8 and no URL is passed.
    const Document document(htmlCtxtReadMemory(context.get(), html.data(), static_cast<int>(html.size()),
                                               nullptr, "UTF-8", options),
                            xmlFreeDoc);
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    // The parser gives up on elements nested too deep and drops the rest of
    // the text; the simple rules keep all of it.
    const xmlError* error = xmlCtxtGetLastError(context.get());
    // On this fallback, input that is not valid UTF-8 makes html_to_markdown throw.
    if (root == nullptr || (error != nullptr && error->code == XML_ERR_INTERNAL_ERROR)) {
        return html_to_markdown(html);
    }
    // A new walker for each call starts its depth counters at zero.
    return FullMarkdown().convert(root);
}

}  // namespace vellumark
