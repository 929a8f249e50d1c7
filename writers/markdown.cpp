/*
 * Turns HTML into Markdown with a fixed chain of regex substitutions. Headings, paragraphs, strong
 * and emphasis are rewritten first, then links; every remaining tag is then removed and character
 * references decoded. The input is checked for valid UTF-8 once, and each pass tells the regex
 * engine the subject is valid so it does not check again. Removing tags comes last so that the
 * earlier patterns still see the tags they match; for example, "<h1>Hi</h1>" becomes "# Hi"
 * followed by an empty line.
 */
#include "writers/markdown.hpp"

#include <stdexcept>

#include "base/regex.hpp"
#include "base/text.hpp"
#include "writers/html_escape.hpp"

namespace vellumark {

namespace {

// CASELESS lets "<H1>" match as well as "<h1>"; DOTALL lets the lazy group span line breaks inside
// an element, and the lazy group stops at the first closing tag.
constexpr std::uint32_t INNER_TEXT = Regex::CASELESS | Regex::DOTALL;

// Every pass keeps the text valid UTF-8, so it is checked once, up front.
constexpr auto VALID = Regex::Subject::VALID_UTF8;

// Wraps the first group in `before` and `after`. A text without a match comes
// back as it is, without a copy.
std::string wrap_inner(const Regex& pattern, std::string text, std::string_view before,
                       std::string_view after) {
    Regex::Match match;
    // Searching first lets an unmatched text skip replace_all, which would build a new string.
    if (!pattern.search(text, 0, match, VALID)) {
        return text;
    }
    return pattern.replace_all(
        text,
        [&](std::string& out, std::string_view subject, const Regex::Match& m) {
            out += before;
            out += m.group(subject, 1);
            out += after;
        },
        VALID);
}

}  // namespace

std::string html_to_markdown(std::string_view html) {
    static const Regex h1("<h1[^>]*>(.*?)</h1>", INNER_TEXT);
    static const Regex h2("<h2[^>]*>(.*?)</h2>", INNER_TEXT);
    static const Regex h3("<h3[^>]*>(.*?)</h3>", INNER_TEXT);
    static const Regex paragraph("<p[^>]*>(.*?)</p>", INNER_TEXT);
    static const Regex strong("<strong[^>]*>(.*?)</strong>", INNER_TEXT);
    static const Regex emphasis("<em[^>]*>(.*?)</em>", INNER_TEXT);
    static const Regex link("<a[^>]*href=[\"']([^\"']+)[\"'][^>]*>(.*?)</a>", INNER_TEXT);
    // This pattern needs no flags: it has no letters to fold, and `[^>]` already crosses line
    // breaks.
    static const Regex tag("<[^>]+>");

    // The check has to come before the passes, because every pass is told the text is valid UTF-8.
    if (!text::is_valid_utf8(html)) {
        throw std::runtime_error("text is not valid UTF-8");
    }
    std::string text = wrap_inner(h1, std::string(html), "# ", "\n\n");
    text = wrap_inner(h2, std::move(text), "## ", "\n\n");
    text = wrap_inner(h3, std::move(text), "### ", "\n\n");
    text = wrap_inner(paragraph, std::move(text), "", "\n\n");
    text = wrap_inner(strong, std::move(text), "**", "**");
    text = wrap_inner(emphasis, std::move(text), "*", "*");
    // Group 2 is the link text and group 1 the quoted href. An anchor without a quoted href does
    // not match here; the tag pass then removes its tags and keeps only its text.
    text = link.replace_all(
        text,
        [](std::string& out, std::string_view subject, const Regex::Match& m) {
            out += '[';
            out += m.group(subject, 2);
            out += "](";
            out += m.group(subject, 1);
            out += ')';
        },
        VALID);
    // The empty callback replaces each tag with nothing. Decoding comes after tag removal, so a
    // decoded "&lt;" is never taken for a tag.
    return html_unescape(tag.replace_all(
        text, [](std::string&, std::string_view, const Regex::Match&) {}, VALID));
}

}  // namespace vellumark
