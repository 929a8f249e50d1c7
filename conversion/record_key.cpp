/*
 * Builds the de-duplication key from the trimmed slug, else the trimmed title with the date, else
 * a content hash, always ending with the post type so that a post and a page with one slug stay
 * apart.
 */
#include "conversion/record_key.hpp"

#include "base/hash_text.hpp"
#include "base/text.hpp"

namespace vellumark {

std::string record_key(const PostRecord& record) {
    const std::string_view slug = text::trim(record.post_name);
    if (!slug.empty()) {
        return std::string(slug) + "|" + record.post_type;
    }
    const std::string_view title = text::trim(record.title);
    if (!title.empty()) {
        return std::string(title) + "|" + record.post_type + "|" +
               std::string(text::prefix(record.post_date, 10));
    }
    return "hash_" + hash_text(text::prefix(record.content, 100)) + "|" + record.post_type;
}

}  // namespace vellumark
