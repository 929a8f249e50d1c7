/*
 * Prepares post text for the writers: holds_tag decides whether the text contains markup, and
 * clean_post_content then decodes it either fully or keeping the references to markup characters,
 * trimming the result in both cases.
 */
#include "writers/html_content.hpp"

#include "base/byte_scan.hpp"
#include "base/text.hpp"
#include "writers/html_escape.hpp"

namespace vellumark {

namespace {

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string clean_html_content(std::string_view html) {
    if (html.empty()) {
        return {};
    }
    const std::string decoded = html_unescape(html);
    return std::string(text::trim(decoded));
}

bool holds_tag(std::string_view html) {
    for (std::size_t at = find_byte(html, 0, '<'); at + 1 < html.size(); at = find_byte(html, at + 1, '<')) {
        const char next = html[at + 1];
        // So "a < b" holds no tag, while "<br>", "</p>", "<!--" and "<?" each do.
        if (is_ascii_letter(next) || next == '/' || next == '!' || next == '?') {
            return true;
        }
    }
    return false;
}

std::string clean_post_content(std::string_view html) {
    if (!holds_tag(html)) {
        return clean_html_content(html);
    }
    const std::string decoded = html_unescape_keeping_markup(html);
    return std::string(text::trim(decoded));
}

}  // namespace vellumark
