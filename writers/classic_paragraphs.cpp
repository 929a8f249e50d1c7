/*
 * Adds paragraph markup to text written with bare line breaks. Content qualifies only when it has
 * a line break and neither a <p tag nor a block-editor comment; anything else comes back
 * unchanged. Qualifying text has its line endings turned into \n, and each <pre> region is copied
 * untouched as its own part. The text between regions is cut at blank lines into pieces. A piece
 * that starts with a comment or holds a block tag is kept as is; any other piece is wrapped in
 * <p>...</p>, with its single line breaks turned into <br />. All parts are joined by a blank
 * line.
 */
#include "writers/classic_paragraphs.hpp"

#include <algorithm>
#include <string_view>

#include "base/ascii_caseless.hpp"
#include "base/byte_scan.hpp"
#include "base/text.hpp"

namespace vellumark {

namespace {

constexpr auto NONE = std::string_view::npos;

// Tags that open or close a block of their own: a piece holding one is
// already laid out and gets no paragraph around it.
constexpr std::string_view BLOCK_TAG_NAMES[] = {
    "address",  "article",    "aside",  "blockquote", "dd",      "div",    "dl",    "dt",
    "fieldset", "figcaption", "figure", "footer",     "form",    "h1",     "h2",    "h3",
    "h4",       "h5",         "h6",     "header",     "hr",      "iframe", "li",    "nav",
    "noscript", "ol",         "pre",    "script",     "section", "style",  "table", "tbody",
    "td",       "tfoot",      "th",     "thead",      "tr",      "ul"};
// This is the length of "blockquote" and "figcaption"; longer names are rejected before the table
// lookup.
constexpr std::size_t LONGEST_BLOCK_TAG_NAME = 10;

bool is_ascii_alphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Whether the character at byte `at` is white space, or one of `also`.
bool is_space_or_one_of(std::string_view html, std::size_t at, std::string_view also) {
    // A position past the end counts as neither. Bytes in `also` are matched one by one, while
    // white space is tested on the character decoded at `at`.
    return at < html.size() && (also.find(html[at]) != NONE || text::is_space(text::decode_next(html, at)));
}

// "<p>", "<p" and white space (any letter case), or a block-editor comment.
bool holds_paragraph_or_block_comment(std::string_view html) {
    for (std::size_t at = find_byte(html, 0, '<'); at < html.size(); at = find_byte(html, at + 1, '<')) {
        // For example, "<P class=x>" matches, while "<pre>" does not, because the "<p" there is
        // followed by 'r'.
        if (html.substr(at).starts_with("<!-- wp:") ||
            (holds_caseless_at(html, at, "<p") && is_space_or_one_of(html, at + 2, ">"))) {
            return true;
        }
    }
    return false;
}

bool is_classic_editor_content(std::string_view html) {
    // Text on a single line has no line break to turn into paragraphs, so it is left as it is.
    return find_either_byte(html, 0, '\n', '\r') < html.size() && !holds_paragraph_or_block_comment(html);
}

std::string with_line_feeds_only(std::string html) {
    // Text with no \r is returned as it was given, without a copy.
    if (html.find('\r') == NONE) {
        return html;
    }
    std::string out;
    out.reserve(html.size());
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] != '\r') {
            out += html[i];
            continue;
        }
        // Both "\r\n" and a lone "\r" become one "\n", so "a\r\nb\rc" turns into "a\nb\nc".
        out += '\n';
        if (i + 1 < html.size() && html[i + 1] == '\n') {
            ++i;
        }
    }
    return out;
}

// "<" or "</", a block tag name in any letter case, then white space, ">" or "/".
bool is_block_tag_at(std::string_view piece, std::size_t at) {
    std::size_t name_start = at + 1;
    if (name_start < piece.size() && piece[name_start] == '/') {
        ++name_start;
    }
    std::size_t name_end = name_start;
    // Scanning stops once the name passes 10 characters, so a long run of letters costs little;
    // the check below then rejects it.
    while (name_end < piece.size() && is_ascii_alphanumeric(piece[name_end]) &&
           name_end - name_start <= LONGEST_BLOCK_TAG_NAME) {
        ++name_end;
    }
    // "<h1>" and "</div " pass this test, while "<div-x" fails because '-' ends the name without
    // white space, ">" or "/". A name cut off at the end of the piece also fails.
    if (name_end == name_start || name_end - name_start > LONGEST_BLOCK_TAG_NAME ||
        !is_space_or_one_of(piece, name_end, ">/")) {
        return false;
    }
    std::string name(piece.substr(name_start, name_end - name_start));
    // Lower-casing ASCII letters lets "<DIV>" match "div" in the table.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return std::find(std::begin(BLOCK_TAG_NAMES), std::end(BLOCK_TAG_NAMES), name) !=
           std::end(BLOCK_TAG_NAMES);
}

bool holds_block_tag(std::string_view piece) {
    for (std::size_t at = find_byte(piece, 0, '<'); at < piece.size(); at = find_byte(piece, at + 1, '<')) {
        if (is_block_tag_at(piece, at)) {
            return true;
        }
    }
    return false;
}

void append_part(std::string& out, std::string_view part) {
    // The first part gets no separator in front of it; every later part is preceded by a blank
    // line.
    if (!out.empty()) {
        out += "\n\n";
    }
    out += part;
}

void append_piece(std::string& out, std::string_view piece) {
    piece = text::trim(piece);
    // A piece of only white space adds nothing, not even a separator.
    if (piece.empty()) {
        return;
    }
    // One block tag anywhere keeps the whole piece unwrapped, so "text <div>x</div>" gets no <p>.
    if (piece.starts_with("<!--") || holds_block_tag(piece)) {
        append_part(out, piece);
        return;
    }
    append_part(out, "<p>");
    std::size_t copied = 0;
    // For example, "a\nb" becomes "<p>a<br />\nb</p>".
    for (std::size_t at = piece.find('\n'); at != NONE; at = piece.find('\n', copied)) {
        out.append(piece.substr(copied, at - copied));
        out += "<br />\n";
        copied = at + 1;
    }
    out.append(piece.substr(copied));
    out += "</p>";
}

// Cuts text outside <pre> at every run of two or more line breaks, which may
// have spaces and tabs between them.
void append_open_text(std::string& out, std::string_view open) {
    std::size_t piece_start = 0;
    for (std::size_t at = open.find('\n'); at != NONE;) {
        std::size_t run_end = at + 1;
        bool blank_line = false;
        // Trace for "a\n \t\nb": `at` is 1, and the next byte that is not a space or tab is the
        // '\n' at 4, so run_end becomes 5 and the line counts as blank. The piece "a" is added and
        // the next piece starts at "b". A single line break never sets blank_line, so it stays
        // inside its piece.
        for (std::size_t next = open.find_first_not_of(" \t", run_end); next != NONE && open[next] == '\n';
             next = open.find_first_not_of(" \t", run_end)) {
            run_end = next + 1;
            blank_line = true;
        }
        if (blank_line) {
            append_piece(out, open.substr(piece_start, at - piece_start));
            piece_start = run_end;
        }
        at = open.find('\n', run_end);
    }
    append_piece(out, open.substr(piece_start));
}

}  // namespace

std::string add_classic_paragraphs(std::string html) {
    if (!is_classic_editor_content(html)) {
        return html;
    }
    const std::string text = with_line_feeds_only(std::move(html));
    const std::string_view view = text;
    std::string out;
    // One extra eighth of the size is reserved for the markup the paragraphs add.
    out.reserve(text.size() + text.size() / 8);
    std::size_t open_start = 0;
    for (std::size_t pre = find_caseless(view, 0, "<pre"); pre != NONE;
         pre = find_caseless(view, open_start, "<pre")) {
        append_open_text(out, view.substr(open_start, pre - open_start));
        const std::size_t close = find_caseless(view, pre + 4, "</pre>");
        // A <pre> that is never closed runs to the end of the text, so everything after it is
        // copied unchanged; 6 is the length of "</pre>".
        open_start = close == NONE ? view.size() : close + 6;
        append_part(out, view.substr(pre, open_start - pre));
    }
    // The text after the last <pre> region, or all of it when there is none, is split into
    // paragraphs here.
    append_open_text(out, view.substr(open_start));
    return out;
}

}  // namespace vellumark
