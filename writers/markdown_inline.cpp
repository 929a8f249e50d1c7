/*
 * Builds the inline Markdown of one paragraph, heading or table cell in one growing string, text_,
 * from calls made in document order. add_text collapses and escapes text, while add_markup,
 * add_code and add_hard_break write Markdown as it is. add_wrapped and add_emphasis fold in a
 * child InlineMarkdown that was filled separately and then emptied with take. White space is never
 * written when it is seen: it is held as pending_space_ (or leading_space_ at the very start) and
 * written before the next character, so spaces at a child's ends can move outside its delimiters
 * and spaces at the end are dropped. Each emphasis records where its runs sit, so a following
 * character can still turn a run ending in punctuation into HTML tags, or a second run of the same
 * kind can merge with it.
 */
#include "writers/markdown_inline.hpp"

#include <algorithm>
#include <array>

namespace vellumark {

namespace {

bool is_html_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_alnum(char c) { return is_letter(c) || is_digit(c); }
bool is_ascii_punctuation(char c) {
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
           (c >= '{' && c <= '~');
}
bool is_hex_digit(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Whether a CommonMark reader would read a character reference at `pos` (an
// "&"): a name, a decimal or a hexadecimal number, closed by ";".
bool starts_reference(std::string_view text, std::size_t pos) {
    std::size_t at = pos + 1;
    // Names run to 32 characters, decimal numbers to 7 digits and hexadecimal ones to 6. A longer
    // run leaves a byte other than ";" at `at`, so "&#12345678;" is not a reference and its "&"
    // needs no backslash.
    std::size_t max_length = 32;
    bool (*is_part)(char) = is_alnum;
    if (at < text.size() && text[at] == '#') {
        ++at;
        max_length = 7;
        is_part = is_digit;
        if (at < text.size() && (text[at] == 'x' || text[at] == 'X')) {
            ++at;
            max_length = 6;
            is_part = is_hex_digit;
        }
    } else if (at >= text.size() || !is_letter(text[at])) {
        return false;
    }
    const std::size_t first = at;
    while (at < text.size() && at - first < max_length && is_part(text[at])) {
        ++at;
    }
    // At least one part is needed, so "&#;" and "&#x;" are not references.
    return at > first && at < text.size() && text[at] == ';';
}

// Characters that may begin a block (heading, quote, list, thematic break,
// setext underline) when they open a line.
bool opens_block(char c) { return c == '#' || c == '>' || c == '-' || c == '+' || c == '='; }

// The bytes add_text looks at one by one; all others go in as they are.
constexpr std::array<bool, 256> NEEDS_A_LOOK = [] {
    // Only the listed bytes are true. A byte that matters only by where it stands, such as "#" or
    // a digit at a line start, is still handled: the first byte after white space, a break or
    // markup always goes through add_character before any plain run is copied.
    std::array<bool, 256> table{};
    for (const char c : std::string_view(" \t\n\r\f\\*[]`~|_<&!")) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

bool needs_a_look(std::string_view text, std::size_t pos) {
    return NEEDS_A_LOOK[static_cast<unsigned char>(text[pos])];
}

// Where the bytes from `pos` that go in as they are end, once a character
// has gone in before them: bytes that need no look, and single spaces between
// them (a space that would go in as a space).
std::size_t plain_run_end(std::string_view text, std::size_t pos) {
    while (pos < text.size()) {
        if (!needs_a_look(text, pos)) {
            ++pos;
        } else if (text[pos] == ' ' && pos + 1 < text.size() && !needs_a_look(text, pos + 1)) {
            pos += 2;
        } else {
            break;
        }
    }
    return pos;
}

// The longest run of backticks in the text.
std::size_t longest_backtick_run(std::string_view text) {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (const char c : text) {
        run = c == '`' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

}  // namespace

// Decides an emphasis whose body ended in punctuation, once the next character is known. Its
// closing run closes only if white space or punctuation follows; otherwise both runs become HTML
// tags. Example: after "**a.**", a "b" gives "<strong>a.</strong>b".
void InlineMarkdown::settle_emphasis(char next) {
    if (unsettled_tag_.empty()) {
        return;
    }
    const std::string_view tag = unsettled_tag_;
    // The tag is cleared first, so each emphasis is decided once, whichever path calls this.
    unsettled_tag_ = {};
    // Nothing is rewritten if text_ no longer ends exactly at the closing run.
    if (is_html_space(next) || is_ascii_punctuation(next) || text_.size() != delimiter_end_) {
        return;
    }
    text_.replace(text_.size() - delimiter_size_, delimiter_size_, "</" + std::string(tag) + ">");
    text_.replace(delimiter_start_, delimiter_size_, "<" + std::string(tag) + ">");
    // With no closing run recorded, add_emphasis cannot merge a later run into runs that are now
    // tags.
    delimiter_end_ = std::string::npos;
}

void InlineMarkdown::write_pending_space() {
    if (pending_space_) {
        // A space after an emphasis lets its closing run close, so this only clears a pending tag.
        settle_emphasis(' ');
        text_ += ' ';
        pending_space_ = false;
    }
}

// Writes one byte of text, with a backslash wherever a CommonMark reader would otherwise read it
// as syntax. `next` comes from the input text and `previous` from the Markdown so far. At the end
// of the input `next` is "\0", which is neither letter nor digit.
void InlineMarkdown::add_character(std::string_view text, std::size_t& pos) {
    const char c = text[pos];
    settle_emphasis(c);
    const char next = pos + 1 < text.size() ? text[pos + 1] : '\0';
    const char previous = text_.empty() ? '\0' : text_.back();
    bool escape = false;
    // At a line start, "#", ">", "-", "+" and "=" could open a block, and a digit could begin an
    // ordered list marker. The "." or ")" after such leading digits is escaped, so "3. x" at a
    // line start becomes "3\. x".
    if (line_start_) {
        escape = opens_block(c);
        in_leading_digits_ = is_digit(c);
    } else if (in_leading_digits_ && !is_digit(c)) {
        escape = c == '.' || c == ')';
        in_leading_digits_ = false;
    }
    switch (c) {
        case '\\':
        case '*':
        case '[':
        case ']':
        case '`':
        case '~':
        case '|':
            escape = true;
            break;
        case '_':
            // Inside a word an underscore never opens or closes emphasis.
            escape = escape || !(is_alnum(previous) && is_alnum(next));
            break;
        case '<':
            // An "<" before a letter, "/", "!" or "?" could open an HTML tag, comment or
            // declaration. At the end of the input the next byte is unknown, so that "<" is
            // escaped too.
            escape = escape || next == '\0' || is_letter(next) || next == '/' || next == '!' || next == '?';
            break;
        case '&':
            // Only an "&" that would start a reference gets a backslash: "&amp;" becomes "\&amp;"
            // so it shows as typed, while "& b" goes in unchanged.
            escape = escape || starts_reference(text, pos);
            break;
        default:
            break;
    }
    if (escape) {
        text_ += '\\';
    }
    text_ += c;
    line_start_ = false;
    ++pos;
}

void InlineMarkdown::add_text(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (is_html_space(text[pos])) {
            // White space at the very start is only recorded, so a parent can move it outside its
            // delimiters. At a line start it is dropped. Anywhere else, a run of any length
            // becomes one pending space.
            if (text_.empty()) {
                leading_space_ = true;
            } else if (!line_start_) {
                pending_space_ = true;
            }
            ++pos;
            continue;
        }
        write_pending_space();
        add_character(text, pos);
        // Most text needs no escape: it goes in whole, up to the next character that might.
        const std::size_t plain_end = plain_run_end(text, pos);
        // While leading digits are open, each byte must pass through add_character, so that it
        // sees the "." or ")" that ends them.
        if (plain_end > pos && !in_leading_digits_) {
            text_.append(text.substr(pos, plain_end - pos));
            pos = plain_end;
        }
    }
}

void InlineMarkdown::add_markup(std::string_view markup) {
    if (markup.empty()) {
        return;
    }
    write_pending_space();
    // The markup's first byte decides a pending emphasis, just as a text character would.
    settle_emphasis(markup.front());
    // "!" before a link would make it an image.
    if (markup.front() == '[' && !text_.empty() && text_.back() == '!') {
        text_.insert(text_.size() - 1, 1, '\\');
    }
    text_ += markup;
    // Markup ending in a line break puts the next character at a line start, so block openers
    // after it get escaped.
    line_start_ = markup.back() == '\n';
    in_leading_digits_ = false;
}

void InlineMarkdown::add_hard_break() {
    // A break before any content would start the block with an empty line, so it is dropped.
    if (text_.empty()) {
        return;
    }
    settle_emphasis('\n');
    if (context_ == Context::Heading) {
        pending_space_ = true;
        return;
    }
    // White space just before a break is not shown, so the pending space is discarded.
    pending_space_ = false;
    if (context_ == Context::TableCell) {
        text_ += "<br>";
        return;
    }
    // A backslash before the newline is a CommonMark hard line break and needs no trailing spaces.
    text_ += "\\\n";
    line_start_ = true;
}

void InlineMarkdown::add_code(std::string_view code) {
    std::string content(code);
    // A line break inside the span could start a block on the next line.
    std::replace_if(
        content.begin(), content.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    if (content.empty()) {
        return;
    }
    // A table row is split on "|" before its code spans are read, so pipes are escaped even inside
    // the span.
    if (context_ == Context::TableCell) {
        std::string cell_content;
        for (const char c : content) {
            cell_content += c == '|' ? "\\|" : std::string(1, c);
        }
        content = std::move(cell_content);
    }
    // The fence is one backtick longer than any run inside it, so no inner run can close it.
    const std::string fence(longest_backtick_run(content) + 1, '`');
    const bool all_spaces = content.find_first_not_of(' ') == std::string::npos;
    // A reader strips one space from each end when both ends are spaces and the content is not all
    // spaces. Such content, or content whose first or last byte is a backtick, gets one more space
    // on each side. Example: "`a" gives "`` `a ``".
    const bool pad = content.front() == '`' || content.back() == '`' ||
                     (content.front() == ' ' && content.back() == ' ' && !all_spaces);
    const std::string space = pad ? " " : "";
    add_markup(fence + space + content + space + fence);
}

void InlineMarkdown::add_wrapped(InlineMarkdown&& inner, std::string_view open, std::string_view close,
                                 bool keep_empty) {
    // This is read before take, because take clears the pending space.
    const bool trailing_space = inner.pending_space_;
    if (inner.leading_space_) {
        if (text_.empty()) {
            leading_space_ = true;
        } else if (!line_start_) {
            pending_space_ = true;
        }
    }
    const std::string body = inner.take();
    // The body is already escaped Markdown, so it is appended directly; only the opener goes
    // through add_markup and settles a pending emphasis.
    if (!body.empty() || keep_empty) {
        add_markup(open);
        text_ += body;
        text_ += close;
        line_start_ = false;
        // After the close, the text no longer ends at the last emphasis run, so no later run may
        // merge with it.
        delimiter_end_ = std::string::npos;
    }
    // A trailing space from inside becomes pending after the close, but only if something was
    // written.
    if (trailing_space && !text_.empty()) {
        pending_space_ = true;
    }
}

void InlineMarkdown::add_emphasis(InlineMarkdown&& inner, std::string_view delimiter,
                                  std::string_view html_tag) {
    const bool leading_space = inner.leading_space_;
    const bool trailing_space = inner.pending_space_;
    std::string body = inner.take();
    if (leading_space) {
        if (text_.empty()) {
            leading_space_ = true;
        } else if (!line_start_) {
            pending_space_ = true;
        }
    }
    if (!body.empty()) {
        write_pending_space();
        // The start of the text, or of a line, counts as white space, as it does for a reader.
        const char before = text_.empty() || line_start_ ? ' ' : text_.back();
        // A no-break space is white space to a Markdown reader, and a run
        // next to it does not open or close.
        constexpr std::string_view NO_BREAK_SPACE = "\xC2\xA0";
        // A run between a letter and punctuation is not left-flanking, so it would not open.
        // Example: after "a", the body "(b)" gives "a<em>(b)</em>".
        const bool as_html =
            body.starts_with(NO_BREAK_SPACE) || body.ends_with(NO_BREAK_SPACE) ||
            (is_ascii_punctuation(body.front()) && !is_html_space(before) && !is_ascii_punctuation(before));
        if (as_html) {
            add_markup("<" + std::string(html_tag) + ">");
            text_ += body + "</" + std::string(html_tag) + ">";
            delimiter_end_ = std::string::npos;
        } else {
            // Two runs of the same emphasis side by side are one: "**a****b**" would show its stars.
            if (text_.size() == delimiter_end_ && delimiter_size_ == delimiter.size() &&
                text_.ends_with(delimiter)) {
                text_.resize(text_.size() - delimiter.size());
                // The earlier body's punctuation is now inside the merged run, so it no longer
                // waits on the next character. delimiter_start_ still points at the first opening
                // run.
                unsettled_tag_ = {};
            } else {
                // The delimiter's first byte is punctuation, so any earlier pending emphasis is
                // left to close as Markdown.
                settle_emphasis(delimiter.front());
                delimiter_start_ = text_.size();
                add_markup(delimiter);
            }
            text_ += body;
            text_ += delimiter;
            delimiter_end_ = text_.size();
            delimiter_size_ = delimiter.size();
            // Whether this closing run closes depends on the next character, so the tag waits in
            // unsettled_tag_. That view refers to the caller's html_tag, which must still be alive
            // when the tag is settled.
            if (is_ascii_punctuation(body.back())) {
                unsettled_tag_ = html_tag;
            }
        }
        line_start_ = false;
    }
    if (trailing_space && !text_.empty()) {
        pending_space_ = true;
    }
}

std::string InlineMarkdown::take() {
    // Trailing spaces, backslash breaks and "<br>" are stripped in any mix, repeating until none
    // is left. Example: "a <br> " becomes "a".
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view end :
             {std::string_view(" "), std::string_view("\\\n"), std::string_view("<br>")}) {
            if (text_.ends_with(end)) {
                text_.resize(text_.size() - end.size());
                trimmed = true;
            }
        }
    }
    pending_space_ = false;
    line_start_ = true;
    unsettled_tag_ = {};
    delimiter_end_ = std::string::npos;
    return std::move(text_);
}

// Tabs and line breaks are dropped. An empty URL, or one holding a space, a control byte or an
// angle bracket, needs the "<...>" form. Backslashes, parentheses and angle brackets are escaped
// so none can end the destination early. Example: "a b(c)" becomes "<a b\(c\)>", and "" becomes
// "<>".
std::string markdown_link_destination(std::string_view url) {
    std::string cleaned;
    bool needs_brackets = url.empty();
    for (std::size_t pos = 0; pos < url.size(); ++pos) {
        const char c = url[pos];
        if (c == '\n' || c == '\r' || c == '\t') {
            continue;  // a browser drops them from an address as well
        }
        const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        needs_brackets = needs_brackets || c == ' ' || control || c == '<' || c == '>';
        const bool escape = c == '\\' || c == '(' || c == ')' || c == '<' || c == '>' ||
                            (c == '&' && starts_reference(url, pos));
        if (escape) {
            cleaned += '\\';
        }
        cleaned += c;
    }
    return needs_brackets ? "<" + cleaned + ">" : cleaned;
}

// Quotes, backslashes and any "&" that starts a reference are escaped, and every white space byte
// becomes a space, keeping the title on one line. Example: the title a"b is written as "a\"b".
std::string markdown_link_title(std::string_view title) {
    std::string quoted = "\"";
    for (std::size_t pos = 0; pos < title.size(); ++pos) {
        const char c = title[pos];
        if (c == '"' || c == '\\' || (c == '&' && starts_reference(title, pos))) {
            quoted += '\\';
        }
        quoted += is_html_space(c) ? ' ' : c;
    }
    return quoted + "\"";
}

}  // namespace vellumark
