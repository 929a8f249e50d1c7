/*
 * Builds the block of meta and link tags that goes before a page's "</head>". The description is
 * the cleaned excerpt when it has one, else the text of the content with its tags stripped; it is
 * cut to 160 characters and escaped. Keywords join categories and tags, and the page address is
 * built from the base URL and the page link. Each tag is a line indented by four spaces, and the
 * lines are joined with "\n". The short overload cleans the excerpt and content and makes the link
 * itself.
 */
#include "writers/seo_tags.hpp"

#include <vector>

#include "base/tag_text.hpp"
#include "base/text.hpp"
#include "writers/html_content.hpp"
#include "writers/html_escape.hpp"
#include "writers/naming.hpp"

namespace vellumark {

namespace {

constexpr std::size_t DESCRIPTION_LIMIT = 160;
constexpr std::size_t KEYWORD_LIMIT = 10;
constexpr std::size_t SECTION_AND_TAG_LIMIT = 5;

// The text between the tags, as far as the cut of the description reaches.
std::string text_between_tags(std::string_view cleaned_content) {
    std::string text;
    std::size_t length = 0;
    for_each_text_between_tags(cleaned_content, [&](std::string_view stretch) {
        text += stretch;
        // text::length is compared with the limit, not the byte count; returning false stops the
        // walk, so stretches of 100 and 80 characters end it after the second.
        length += text::length(stretch);
        return length < DESCRIPTION_LIMIT;  // the rest would be cut anyway
    });
    return text;
}

// As text_between_tags, for content whose escaped markup stayed escaped: the
// references are decoded only once the tags are gone, so a decoded "<" is not
// taken for a tag. Decoding shortens the text, so the cut is settled only
// once the text up to its last "&" decodes to enough characters (a reference
// ends at the next "&" at the latest); that is tested at doubling sizes.
std::string decoded_text_between_tags(std::string_view cleaned_content) {
    std::string text;
    std::size_t next_test = DESCRIPTION_LIMIT;
    for_each_text_between_tags(cleaned_content, [&](std::string_view stretch) {
        text += stretch;
        // Tests run only from next_test onwards: first at 160 bytes, then at twice the size
        // reached, so for a 170-byte text the next test waits until 340 bytes, which keeps the
        // cost of decoding low.
        if (text.size() < next_test) {
            return true;
        }
        next_test = 2 * text.size();
        // The text after the last "&" may be a reference that continues in the next stretch, so it
        // is left out of the test; with no "&", rfind gives npos and the whole text is tested.
        const std::string_view settled = std::string_view(text).substr(0, text.rfind('&'));
        return text::length(html_unescape(settled)) < DESCRIPTION_LIMIT;
    });
    return html_unescape(text);
}

// The cleaned excerpt when it has text, else the start of the cleaned content
// without tags; markup in an excerpt stays.
std::string description_of(const PostRecord& post, std::string_view cleaned_excerpt,
                           std::string_view cleaned_content) {
    if (!cleaned_excerpt.empty()) {
        return std::string(cleaned_excerpt);
    }
    // The choice rests on the raw content, not the cleaned one.
    return holds_tag(post.content) ? decoded_text_between_tags(cleaned_content)
                                   : text_between_tags(cleaned_content);
}

std::string keywords_of(const PostRecord& post) {
    std::string joined;
    std::size_t count = 0;
    for (const auto* list : {&post.categories, &post.tags}) {
        for (const std::string& item : *list) {
            // Categories are counted first, then tags, in one count: items 1 to 10 are added, and
            // the 11th returns.
            if (count++ == KEYWORD_LIMIT) {
                return joined;
            }
            if (count > 1) {
                joined += ", ";
            }
            joined += item;
        }
    }
    return joined;
}

std::string page_url_of(std::string_view base_url, std::string_view page_link) {
    while (!base_url.empty() && base_url.back() == '/') {
        base_url.remove_suffix(1);
    }
    return std::string(base_url) + "/" + std::string(page_link);
}

void add(std::vector<std::string>& lines, std::string_view before, std::string_view value,
         std::string_view after = "\">") {
    // The default "after" closes the content quote and the tag; constant lines pass their value
    // inside "before" and leave value empty.
    lines.push_back("    " + std::string(before) + std::string(value) + std::string(after));
}

}  // namespace

std::string generate_seo_meta_tags(const PostRecord& post_data, std::string_view base_url,
                                   std::string_view site_name, std::string_view site_description) {
    // The link is the stem alone, with no slug folders and no number.
    const std::string link = page_file_stem(post_data.post_name, html_escape(post_data.title)) + ".html";
    return generate_seo_meta_tags(post_data, clean_html_content(post_data.excerpt),
                                  clean_post_content(post_data.content), link, base_url, site_name,
                                  site_description);
}

std::string generate_seo_meta_tags(const PostRecord& post, std::string_view cleaned_excerpt,
                                   std::string_view cleaned_content, std::string_view page_link,
                                   std::string_view base_url, std::string_view site_name,
                                   std::string_view /*site_description*/) {
    const std::string title = html_escape(post.title);
    // Cut before escaping, so the escaped description may be longer than 160 characters.
    const std::string description =
        html_escape(text::prefix(description_of(post, cleaned_excerpt, cleaned_content), DESCRIPTION_LIMIT));
    const bool has_description = !description.empty();
    const std::string keywords = keywords_of(post);
    // With no base URL, og:url and the canonical link are left out.
    const std::string page_url = base_url.empty() ? "" : page_url_of(base_url, page_link);

    std::vector<std::string> lines;
    if (has_description) {
        add(lines, "<meta name=\"description\" content=\"", description);
    }
    if (!keywords.empty()) {
        add(lines, "<meta name=\"keywords\" content=\"", html_escape(keywords));
    }
    add(lines, "<meta name=\"author\" content=\"", html_escape(post.author));
    add(lines, "<meta property=\"og:type\" content=\"article", "");
    add(lines, "<meta property=\"og:title\" content=\"", title);
    if (has_description) {
        add(lines, "<meta property=\"og:description\" content=\"", description);
    }
    if (!base_url.empty()) {
        add(lines, "<meta property=\"og:url\" content=\"", page_url);
    }
    if (!site_name.empty()) {
        add(lines, "<meta property=\"og:site_name\" content=\"", html_escape(site_name));
    }
    if (!post.post_date.empty()) {
        // The date goes into the tag unescaped.
        add(lines, "<meta property=\"article:published_time\" content=\"", post.post_date);
    }
    // At most five sections and five tags, each escaped.
    for (std::size_t i = 0; i < post.categories.size() && i < SECTION_AND_TAG_LIMIT; ++i) {
        add(lines, "<meta property=\"article:section\" content=\"", html_escape(post.categories[i]));
    }
    for (std::size_t i = 0; i < post.tags.size() && i < SECTION_AND_TAG_LIMIT; ++i) {
        add(lines, "<meta property=\"article:tag\" content=\"", html_escape(post.tags[i]));
    }
    add(lines, "<meta name=\"twitter:card\" content=\"summary", "");
    add(lines, "<meta name=\"twitter:title\" content=\"", title);
    if (has_description) {
        add(lines, "<meta name=\"twitter:description\" content=\"", description);
    }
    if (!base_url.empty()) {
        add(lines, "<link rel=\"canonical\" href=\"", page_url);
    }
    add(lines, "<meta name=\"robots\" content=\"index, follow", "");
    add(lines, "<meta name=\"language\" content=\"English", "");

    std::string block;
    // Lines are joined with "\n" between them, with no break after the last.
    for (const std::string& line : lines) {
        if (!block.empty()) {
            block += '\n';
        }
        block += line;
    }
    return block;
}

}  // namespace vellumark
