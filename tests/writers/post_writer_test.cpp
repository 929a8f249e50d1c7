/*
 * Writes posts through convert_to_html into a fresh temporary directory each time and checks the
 * resulting files. It covers file naming from slugs with and without folders, refusal of unknown
 * formats, placement of the SEO block and Markdown output for blank content.
 */
#include "writers/post_writer.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/test_support.hpp"
#include "writers/html_escape.hpp"
#include "writers/naming.hpp"

namespace vellumark {
namespace {

using testing::RecordingHost;
using testing::TempDir;

PostRecord post_with_slug(std::string slug, std::string title = "T") {
    PostRecord post;
    post.post_name = std::move(slug);
    post.title = std::move(title);
    post.post_type = "post";
    return post;
}

std::string relative(const std::string& path, const TempDir& dir) {
    return std::filesystem::path(path).lexically_relative(dir.path()).string();
}

TEST(PostWriter, NamesFilesAfterTheLastSlugSegment) {
    // The title "A & B" gives the fallback from its escaped form, so the expected name hashes
    // html_escape of it.
    const std::string fallback = fallback_name(html_escape("A & B"));
    // With folders on, empty, "." and ".." segments are dropped rather than resolved, as
    // "/./a//..//b" gives "a/b". Without folders only the last segment names the file.
    const struct {
        const char* slug;
        bool folders;
        std::string file;
    } cases[] = {
        {"Hello World!", false, "Hello-World.html"},
        {"blog/2024/my-post", false, "my-post.html"},
        {"blog/2024/my-post", true, "blog/2024/my-post.html"},
        {"/./a//..//b", true, "a/b.html"},
        {"no-folders", true, "no-folders.html"},
        {"", false, fallback + ".html"},
        {"!!!", false, fallback + ".html"},
        {"dir/", true, "dir/" + fallback + ".html"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        ConversionOptions options;
        options.url_folder_structure = c.folders;
        RecordingHost host;
        const auto path = convert_to_html(post_with_slug(c.slug, "A & B"), dir.path(), "html", options, host);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(relative(*path, dir), c.file) << c.slug;
        EXPECT_TRUE(std::filesystem::is_regular_file(*path)) << c.slug;
    }
}

TEST(PostWriter, AnUnknownFormatWritesNothing) {
    TempDir dir;
    RecordingHost host;
    EXPECT_FALSE(
        convert_to_html(post_with_slug("x"), dir.path(), "pdf", ConversionOptions{}, host).has_value());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(PostWriter, PutsTheSeoBlockBeforeEveryHeadEnd) {
    TempDir dir;
    RecordingHost host;
    PostRecord post = post_with_slug("code");
    // Holding no tag, the escaped markup is decoded into tags, "</head>" among them.
    post.content = "&lt;pre&gt;&lt;/head&gt;&lt;/pre&gt;";
    ConversionOptions options;
    const std::string page =
        testing::read_file_text(*convert_to_html(post, dir.path(), "html", options, host));
    const std::string marker = "    <meta name=\"language\" content=\"English\">\n</head>";
    EXPECT_NE(page.find("<pre>    <meta name=\"author\""), std::string::npos);
    // The SEO block goes before each "</head>", so the decoded one inside pre gets a copy too. The
    // page must hold exactly two markers, neither more nor fewer.
    const auto first = page.find(marker);
    ASSERT_NE(first, std::string::npos);
    const auto second = page.find(marker, first + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(page.find(marker, second + 1), std::string::npos);

    // The same post is written again with SEO off, and the new page must lack the robots meta.
    options.include_seo = false;
    const std::string plain =
        testing::read_file_text(*convert_to_html(post, dir.path(), "html", options, host));
    EXPECT_EQ(plain.find("<meta name=\"robots\""), std::string::npos);
}

TEST(PostWriter, MarkdownLeavesOutEmptyLines) {
    TempDir dir;
    RecordingHost host;
    PostRecord post = post_with_slug("bare", "Bare");
    post.content = "   ";
    const auto path = convert_to_html(post, dir.path(), "markdown", ConversionOptions{}, host);
    // Blank content leaves only the title heading and the rule.
    EXPECT_EQ(testing::read_file_text(*path), "# Bare\n\n---\n\n");
}

}  // namespace
}  // namespace vellumark
