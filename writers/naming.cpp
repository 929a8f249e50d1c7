/*
 * Derives file names for posts. A slug's last segment is cleaned by two regular expressions, and
 * an empty result falls back to a name built from the title's hash.
 */
#include "writers/naming.hpp"

#include "base/hash_text.hpp"
#include "base/regex.hpp"
#include "base/text.hpp"
#include "base/unicode_classes.hpp"

namespace vellumark {

std::string make_safe_name(std::string_view text) {
    // Both patterns are compiled once, on first use. Trimming comes before folding, so a hyphen at
    // either end stays as "-".
    static const Regex unwanted("[^" WORD_CHARS + space_chars() + "\\-]+");
    static const Regex separators("[" + space_chars() + "\\-]+");
    const std::string kept = unwanted.remove_all(text);
    return separators.replace_all(
        text::trim(kept), [](std::string& out, std::string_view, const Regex::Match&) { out += '-'; });
}

std::string fallback_name(std::string_view escaped_title) {
    return "post-" + std::string(text::prefix(hash_text(escaped_title), 8));
}

std::string page_file_stem(std::string_view slug, std::string_view escaped_title) {
    // A slug ending in "/" gives an empty segment, and so the fallback name.
    const auto cut = slug.rfind('/');
    std::string name = make_safe_name(cut == std::string_view::npos ? slug : slug.substr(cut + 1));
    return name.empty() ? fallback_name(escaped_title) : name;
}

}  // namespace vellumark
