#include "writers/html_content.hpp"

#include "base/text.hpp"
#include "writers/html_escape.hpp"

namespace vellumark {

std::string clean_html_content(std::string_view html) {
    if (html.empty()) {
        return {};
    }
    const std::string decoded = html_unescape(html);
    return std::string(text::trim(decoded));
}

}  // namespace vellumark
