/*
 * Checks generate_seo_meta_tags by building posts with `post` and reading single lines back out of
 * the block it returns. A non-blank excerpt becomes the description as escaped text. Otherwise the
 * content loses its tags, its references are decoded, and the text is cut to 160 characters and
 * escaped again. Other tests cover the caps on keywords and article:section lines, one full block
 * compared whole, and the page address when the base address or site name is empty.
 */
#include "writers/seo_tags.hpp"

#include <gtest/gtest.h>

#include "writers/naming.hpp"

namespace vellumark {
namespace {

// A post with only the title, excerpt and content set; every other field keeps its PostRecord
// default.
PostRecord post(std::string excerpt, std::string content) {
    PostRecord p;
    p.title = "Title";
    p.excerpt = std::move(excerpt);
    p.content = std::move(content);
    return p;
}

// Returns the description's text up to the next quote-and-bracket. Returns "(none)" when the block
// has no description line at all, as happens for content that is only an image.
std::string description_line(const std::string& block) {
    const std::string start = "    <meta name=\"description\" content=\"";
    const auto at = block.find(start);
    if (at == std::string::npos) {
        return "(none)";
    }
    const auto end = block.find("\">", at);
    return block.substr(at + start.size(), end - at - start.size());
}

TEST(SeoTags, DescriptionComesFromTheExcerptOrTheContent) {
    // A blank excerpt falls back to the content, but a blank result from the content such as " "
    // still gives a line. In the last case the cut falls after 159 x's and the decoded "&", which
    // is escaped back, so "yyy" is dropped.
    const struct {
        const char* excerpt;
        std::string content;
        std::string description;
    } cases[] = {
        {"<p>Short &amp; sweet</p>", "", "&lt;p&gt;Short &amp; sweet&lt;/p&gt;"},
        {"", "<p>Hello <b>world</b></p>", "Hello world"},
        {"   ", "<p>From content</p>", "From content"},
        {"", "<img src=\"a.png\">", "(none)"},
        {"", "<p> </p>", " "},
        {"", std::string(300, 'x'), std::string(160, 'x')},
        {"", std::string(159, 'x') + "&amp;yyy", std::string(159, 'x') + "&amp;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(description_line(generate_seo_meta_tags(post(c.excerpt, c.content), "", "", "")),
                  c.description)
            << c.excerpt << "|" << c.content;
    }
}

std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

TEST(SeoTags, DescriptionFromMarkupDecodesOnceTheTagsAreGone) {
    // With 200 "&lt;" the cut keeps 160 of them, because each counts as the one character it
    // decodes to rather than four. In the last case the 300 "&#1;" references add nothing, so all
    // 160 characters are x's.
    const struct {
        std::string content;
        std::string description;
    } cases[] = {
        // escaped markup shows as text; without a tag the content is decoded first, as ever
        {"<pre>#include &lt;iostream&gt;</pre>", "#include &lt;iostream&gt;"},
        {"<p>a &amp;lt; b</p>", "a &amp;lt; b"},
        {"&lt;b&gt;bold&lt;/b&gt; text", "bold text"},
        // a reference cut by a tag is whole again once the tags are gone
        {"<p>&l<b></b>t;</p>", "&lt;"},
        {"<p>" + std::string(159, 'x') + "&l<b></b>t;yyy</p>", std::string(159, 'x') + "&lt;"},
        // the cut counts decoded characters
        {"<p>" + repeated("&lt;", 200) + "</p>", repeated("&lt;", 160)},
        {"<i></i>" + repeated("&#1;<b></b>", 300) + std::string(170, 'x'), std::string(160, 'x')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(description_line(generate_seo_meta_tags(post("", c.content), "", "", "")), c.description)
            << c.content;
    }
}

TEST(SeoTags, LimitsKeywordsSectionsAndTags) {
    PostRecord p = post("", "x");
    for (int i = 1; i <= 12; ++i) {
        p.categories.push_back("c" + std::to_string(i));
    }
    p.tags = {"t1", "t2", "t3"};
    const std::string block = generate_seo_meta_tags(p, "", "", "");
    EXPECT_NE(block.find("content=\"c1, c2, c3, c4, c5, c6, c7, c8, c9, c10\">"), std::string::npos);
    // Counts occurrences by searching again from one character past each hit.
    auto count = [&](const std::string& needle) {
        int n = 0;
        for (auto at = block.find(needle); at != std::string::npos; at = block.find(needle, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("article:section"), 5);
    EXPECT_EQ(count("article:tag"), 3);
}

TEST(SeoTags, TheWholeBlockForAFullPost) {
    PostRecord p = post("", "<p>Body</p>");
    p.title = "Say \"hi\"";
    p.author = "";
    p.post_name = "news/2024/launch";
    p.post_date = "2024-05-01 10:00:00";
    p.tags = {"a&b"};
    // Trailing slashes of the base address are dropped, and only the last segment of post_name
    // names the page. With no categories the keywords come from the tags, and the fourth argument
    // appears nowhere in the block.
    EXPECT_EQ(generate_seo_meta_tags(p, "https://ex.com///", "My <Site>", "ignored"),
              "    <meta name=\"description\" content=\"Body\">\n"
              "    <meta name=\"keywords\" content=\"a&amp;b\">\n"
              "    <meta name=\"author\" content=\"\">\n"
              "    <meta property=\"og:type\" content=\"article\">\n"
              "    <meta property=\"og:title\" content=\"Say &quot;hi&quot;\">\n"
              "    <meta property=\"og:description\" content=\"Body\">\n"
              "    <meta property=\"og:url\" content=\"https://ex.com/launch.html\">\n"
              "    <meta property=\"og:site_name\" content=\"My &lt;Site&gt;\">\n"
              "    <meta property=\"article:published_time\" content=\"2024-05-01 10:00:00\">\n"
              "    <meta property=\"article:tag\" content=\"a&amp;b\">\n"
              "    <meta name=\"twitter:card\" content=\"summary\">\n"
              "    <meta name=\"twitter:title\" content=\"Say &quot;hi&quot;\">\n"
              "    <meta name=\"twitter:description\" content=\"Body\">\n"
              "    <link rel=\"canonical\" href=\"https://ex.com/launch.html\">\n"
              "    <meta name=\"robots\" content=\"index, follow\">\n"
              "    <meta name=\"language\" content=\"English\">");
}

TEST(SeoTags, PageAddressEdgeCases) {
    PostRecord p = post("", "");
    p.title = "A & B";
    EXPECT_EQ(generate_seo_meta_tags(p, "", "", "").find("og:url"), std::string::npos);
    // With the base "//" the address keeps one slash. An empty post_name takes fallback_name of
    // the escaped title, and an empty site name drops og:site_name.
    const std::string block = generate_seo_meta_tags(p, "//", "", "");
    EXPECT_NE(block.find("content=\"/" + fallback_name("A &amp; B") + ".html\""), std::string::npos);
    EXPECT_EQ(block.find("og:site_name"), std::string::npos);
}

}  // namespace
}  // namespace vellumark
