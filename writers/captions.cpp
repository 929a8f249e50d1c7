#include "writers/captions.hpp"

#include <optional>
#include <string_view>

#include "base/ascii_caseless.hpp"
#include "base/text.hpp"

namespace vellumark {

namespace {

constexpr std::string_view OPENING = "[caption";
constexpr std::string_view CLOSING = "[/caption]";
constexpr auto NONE = std::string_view::npos;

// The next "[caption" at or after `from` that is followed by "]" or white
// space: "[captioned]" is no shortcode.
std::size_t find_opening(std::string_view html, std::size_t from) {
    for (std::size_t at = find_caseless(html, from, OPENING); at != NONE;
         at = find_caseless(html, at + 1, OPENING)) {
        std::size_t after = at + OPENING.size();
        if (after < html.size() && (html[after] == ']' || text::is_space(text::decode_next(html, after)))) {
            return at;
        }
    }
    return NONE;
}

// The value of the first `name="..."` or `name='...'` that stands at the start
// of `attrs` or after white space.
std::optional<std::string_view> attribute(std::string_view attrs, std::string_view name) {
    bool at_word_start = true;
    for (std::size_t at = 0; at < attrs.size();) {
        const std::size_t quote_at = at + name.size() + 1;
        if (at_word_start && attrs.substr(at).starts_with(name) && quote_at < attrs.size() &&
            attrs[quote_at - 1] == '=' && (attrs[quote_at] == '"' || attrs[quote_at] == '\'')) {
            const std::size_t end = attrs.find(attrs[quote_at], quote_at + 1);
            if (end != NONE) {
                return attrs.substr(quote_at + 1, end - quote_at - 1);
            }
        }
        at_word_start = text::is_space(text::decode_next(attrs, at));
    }
    return std::nullopt;
}

// The link or image that `inner` (trimmed at its start) begins with, or
// nothing when it begins with neither or the link or tag is not closed.
std::string_view leading_media(std::string_view inner) {
    if (inner.starts_with("<a")) {
        const std::size_t end = inner.find("</a>");
        return end == NONE ? std::string_view() : inner.substr(0, end + 4);
    }
    if (inner.starts_with("<img")) {
        const std::size_t end = inner.find('>', 4);
        return end == NONE ? std::string_view() : inner.substr(0, end + 1);
    }
    return {};
}

void append_figure(std::string& out, std::string_view attrs, std::string_view inner) {
    inner = text::trim_start(inner);
    const std::string_view media = leading_media(inner);
    out += "<figure class=\"wp-caption";
    if (const auto align = attribute(attrs, "align")) {
        out += ' ';
        out += *align;
    }
    out += "\">";
    out += media;
    out += "<figcaption>";
    const auto caption = attribute(attrs, "caption");
    out += caption ? *caption : text::trim(inner.substr(media.size()));
    out += "</figcaption></figure>";
}

}  // namespace

std::string captions_to_figures(std::string html) {
    std::size_t opening = find_opening(html, 0);
    if (opening == NONE) {
        return html;
    }
    std::string out;
    out.reserve(html.size());
    std::size_t copied = 0;
    const std::string_view text = html;
    while (opening != NONE) {
        const std::size_t attrs_start = opening + OPENING.size();
        const std::size_t attrs_end = text.find(']', attrs_start);
        const std::size_t closing = attrs_end == NONE ? NONE : find_caseless(text, attrs_end + 1, CLOSING);
        if (closing == NONE) {
            break;  // no later shortcode can close either
        }
        out.append(text.substr(copied, opening - copied));
        append_figure(out, text.substr(attrs_start, attrs_end - attrs_start),
                      text.substr(attrs_end + 1, closing - attrs_end - 1));
        copied = closing + CLOSING.size();
        opening = find_opening(text, copied);
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace vellumark
