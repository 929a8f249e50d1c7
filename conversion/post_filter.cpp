/*
 * Decides which merged records are written. A record is kept when its lowercased type and status
 * are switched on, it is not an excluded revision, it reaches the typed minimum length and it is
 * not empty once tags are removed. read_min_content_length turns the typed minimum into a number,
 * and a minimum that does not read as one gives no length test at all.
 */
#include "conversion/post_filter.hpp"

#include <limits>

#include "base/regex.hpp"
#include "base/tag_text.hpp"
#include "base/text.hpp"
#include "base/unicode_classes.hpp"

namespace vellumark {

namespace {

bool passes_type(const std::string& type, const ConversionOptions& options) {
    if (type == "post") return options.include_posts;
    if (type == "page") return options.include_pages;
    if (type == "attachment") return options.include_attachments;
    // Every other type, revisions included, is kept or dropped by include_other_types before
    // exclude_revisions is looked at.
    return options.include_other_types;
}

bool passes_status(const std::string& status, const ConversionOptions& options) {
    if (status == "publish") return options.include_published;
    if (status == "draft") return options.include_draft;
    if (status == "private") return options.include_private;
    if (status == "pending") return options.include_pending;
    // Any other status, an empty one included, is always dropped.
    return false;
}

bool is_blank(std::string_view text) { return text::trim(text).empty(); }

// Empty once every tag is gone: no stretch between tags holds anything but white space.
bool is_empty_content(std::string_view content) {
    if (is_blank(content)) {
        return true;
    }
    bool blank = true;
    // blank keeps the verdict of the last stretch seen; the callback returns false at the first
    // stretch that holds text.
    for_each_text_between_tags(content, [&blank](std::string_view text) {
        blank = is_blank(text);
        return blank;
    });
    return blank;
}

bool passes(const PostRecord& post, const ConversionOptions& options) {
    const std::string type = text::to_lower(post.post_type);
    if (!passes_type(type, options) || !passes_status(text::to_lower(post.post_status), options)) {
        return false;
    }
    if (options.exclude_revisions && type == "revision") {
        return false;
    }
    // Parsed anew for each post from the text setting; a text that does not read as a number gives
    // no value and so no length test.
    const auto minimum = read_min_content_length(options.min_content_length);
    // A minimum of zero or below drops nothing: no need to count.
    if (minimum && *minimum > 0 && static_cast<long long>(text::length(post.content)) < *minimum) {
        return false;
    }
    return !(options.exclude_empty && is_empty_content(post.content));
}

// The spacing a typed number may have around it: white space, except the
// separators U+001C-U+001F.
bool is_number_spacing(char32_t cp) { return text::is_space(cp) && (cp < 0x1C || cp > 0x1F); }

}  // namespace

std::optional<long long> read_min_content_length(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    // Any script's decimal digits (category Nd), each with its own digit value.
    static const Regex number("^[+\\-]?(\\p{Nd}(?:_?\\p{Nd})*)\\z");
    // White space alone trims to empty, fails the pattern and gives no value, unlike empty text.
    const std::string_view trimmed = text::trim(text, is_number_spacing);
    Regex::Match match;
    if (!number.search(trimmed, 0, match)) {
        return std::nullopt;
    }
    long long value = 0;
    const std::string_view digits = match.group(trimmed, 1);
    for (std::size_t pos = 0; pos < digits.size();) {
        const char32_t cp = text::decode_next(digits, pos);
        if (cp == '_') {
            continue;
        }
        // Capping at max/20 keeps value * 10 + 9 below max, so the loop cannot overflow and the
        // negation stays in range; any longer number reads as that cap.
        value = std::min(value * 10 + text::digit_value(cp), std::numeric_limits<long long>::max() / 20);
    }
    // trimmed is not empty here because the pattern matched a digit; a '+' sign leaves the value
    // positive.
    return trimmed[0] == '-' ? -value : value;
}

std::vector<const PostRecord*> filter_posts(const std::vector<const PostRecord*>& posts,
                                            const ConversionOptions& options) {
    std::vector<const PostRecord*> kept;
    for (const PostRecord* post : posts) {
        if (passes(*post, options)) {
            kept.push_back(post);
        }
    }
    return kept;
}

}  // namespace vellumark
