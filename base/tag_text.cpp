/*
 * Scans tags with one pattern compiled on first call, handing visit each gap of text before a tag.
 */
#include "base/tag_text.hpp"

#include "base/regex.hpp"

namespace vellumark {

void for_each_text_between_tags(std::string_view html, const std::function<bool(std::string_view)>& visit) {
    static const Regex tag("<[^>]+>");
    Regex::Match match;
    std::size_t from = 0;
    auto kind = Regex::Subject::UNCHECKED;  // checked by the first search, valid after it
    while (from <= html.size() && tag.search(html, from, match, kind)) {
        kind = Regex::Subject::VALID_UTF8;
        const auto [begin, end] = match.spans[0];
        if (!visit(html.substr(from, begin - from))) {
            return;
        }
        from = end;
    }
    // The tail after the last tag, even when empty, is visited last; what visit returns there is
    // ignored.
    visit(html.substr(std::min(from, html.size())));
}

}  // namespace vellumark
