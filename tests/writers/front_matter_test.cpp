/*
 * Tests front_matter, which writes a post's fields as a YAML block between "---" lines, by reading
 * the block back with yaml-cpp. It also tests iso_8601_date, which rewrites a stored date only
 * when the date has the expected form.
 */
#include "writers/front_matter.hpp"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include "tests/writers/writer_fixtures.hpp"

namespace vellumark {
namespace {

// The block between the "---" lines, read by a YAML reader.
YAML::Node read_back(const std::string& block) {
    EXPECT_TRUE(block.starts_with("---\n")) << block;
    EXPECT_TRUE(block.ends_with("\n---\n")) << block;
    // Skips the opening "---\n" and the closing "---\n", leaving the body's own last line break.
    return YAML::Load(block.substr(4, block.size() - 8));
}

std::vector<std::string> list_of(const YAML::Node& node) {
    EXPECT_TRUE(node.IsSequence());
    return node.as<std::vector<std::string>>();
}

TEST(FrontMatter, ReadsBackAsThePostsFields) {
    PostRecord post = testing::sample_post();
    // Quotes, a backslash, control characters, U+2028 and non-ASCII text must be quoted or escaped
    // for the read-back to match exactly.
    post.title =
        "Quotes \" and \\ back\\slash, tab\t, line\nbreak, bell\x07, del\x7f, \u2028 and caf\u00e9 "
        "\U0001F600";
    post.post_status = "publish";
    const std::string excerpt = "Short: 'sweet' & #not-a-comment";
    const YAML::Node fields = read_back(front_matter(post, excerpt));
    EXPECT_EQ(fields["title"].as<std::string>(), post.title);
    EXPECT_EQ(fields["date"].as<std::string>(), "2024-03-09T08:15:00");
    EXPECT_EQ(fields["author"].as<std::string>(), post.author);
    EXPECT_EQ(fields["slug"].as<std::string>(), "news/2024/cafe-friends");
    EXPECT_EQ(fields["type"].as<std::string>(), "post");
    EXPECT_EQ(fields["status"].as<std::string>(), "publish");
    // For a "publish" status the draft key is absent, not written as false.
    EXPECT_FALSE(fields["draft"]);
    EXPECT_EQ(list_of(fields["categories"]), post.categories);
    EXPECT_EQ(list_of(fields["tags"]), post.tags);
    EXPECT_EQ(fields["excerpt"].as<std::string>(), excerpt);
}

TEST(FrontMatter, MarksEveryStatusButPublishAsDraftAndLeavesAnEmptyExcerptOut) {
    // Only the exact "publish" is not a draft, so the case of the letters matters. An empty status
    // is still written as given.
    for (const char* status : {"draft", "private", "pending", "", "Publish"}) {
        PostRecord post = testing::sample_post();
        post.post_status = status;
        // With no categories the key is still written, as an empty sequence.
        post.categories.clear();
        const YAML::Node fields = read_back(front_matter(post, ""));
        EXPECT_TRUE(fields["draft"].as<bool>()) << status;
        EXPECT_EQ(fields["status"].as<std::string>(), status);
        EXPECT_TRUE(fields["categories"].IsSequence());
        EXPECT_EQ(fields["categories"].size(), 0u);
        EXPECT_FALSE(fields["excerpt"]) << status;
    }
}

TEST(FrontMatter, WritesTheDateInIsoFormOnlyWhenItIsOne) {
    // Only "YYYY-MM-DD HH:MM:SS" with the month and hour in range gains the "T". Anything else is
    // returned unchanged, including the all-zero date, an unpadded hour and text already in ISO
    // form.
    const struct {
        const char* stored;
        const char* written;
    } cases[] = {
        {"2024-03-09 08:15:00", "2024-03-09T08:15:00"}, {"1999-12-31 23:59:59", "1999-12-31T23:59:59"},
        {"0000-00-00 00:00:00", "0000-00-00 00:00:00"},  // WordPress's date of a draft never saved
        {"2024-13-01 00:00:00", "2024-13-01 00:00:00"}, {"2024-01-01 24:00:00", "2024-01-01 24:00:00"},
        {"2024-01-01T08:15:00", "2024-01-01T08:15:00"}, {"2024-01-01 8:15:00", "2024-01-01 8:15:00"},
        {"Tue, 05 Mar 2024", "Tue, 05 Mar 2024"},       {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(iso_8601_date(c.stored), c.written) << c.stored;
    }
}

}  // namespace
}  // namespace vellumark
