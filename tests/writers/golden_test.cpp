// The written files of one sample post, compared byte for byte with the files
// in tests/fixtures/expected. Set VELLUMARK_UPDATE_GOLDEN=1 to rewrite them
// after a deliberate change, and review the diff.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/clock_time.hpp"
#include "tests/test_support.hpp"
#include "tests/writers/writer_fixtures.hpp"
#include "writers/index_page.hpp"
#include "writers/post_writer.hpp"

namespace vellumark {
namespace {

using testing::RecordingHost;
using testing::TempDir;

// The expected files hold "{year}" where the page prints the current year.
void expect_golden(const std::string& written_path, const std::string& golden_name) {
    // The file is read back from the path the writer returned, so the test also checks that this
    // path exists.
    std::string written = testing::read_file_text(written_path);
    const std::string golden_path = testing::fixture_path("expected/" + golden_name);
    // The page prints the current year, so it is masked before comparing, which keeps the expected
    // files valid from one year to the next.
    const std::string year = current_year();
    // The search restarts at the replaced spot, where the text now reads "&copy; {year}" and no
    // longer matches, so the loop moves on to the next real occurrence and cannot run forever.
    for (auto at = written.find("&copy; " + year); at != std::string::npos;
         at = written.find("&copy; " + year, at)) {
        // Seven is the length of "&copy; ", so only the year's digits after it become "{year}".
        written.replace(at + 7, year.size(), "{year}");
    }
    // The file is rewritten before the comparison, so in update mode this test always passes and
    // the diff must be reviewed by hand.
    if (std::getenv("VELLUMARK_UPDATE_GOLDEN") != nullptr) {
        testing::write_file_text(golden_path, written);
    }
    EXPECT_EQ(written, testing::read_file_text(golden_path)) << golden_name;
}

std::string write(const PostRecord& post, const ConversionOptions& options, const std::string& format,
                  const TempDir& dir) {
    RecordingHost host;
    // The result is dereferenced for the path of the written file; the host's recorded lines are
    // not checked here.
    return *convert_to_html(post, dir.path(), format, options, host);
}

TEST(GoldenFiles, PageWithDefaultSettings) {
    TempDir dir;
    ConversionOptions options;
    // The padding and doubled slashes let the expected file show how the writer treats such a
    // value.
    options.base_url = " https://example.com/blog// ";
    expect_golden(write(testing::sample_post(), options, "html", dir), "default_page.html");
}

TEST(GoldenFiles, PageWithEveryOptionFlipped) {
    TempDir dir;
    ConversionOptions options;
    for (const Setting& setting : conversion_settings()) {
        if (setting.kind == SettingKind::Flag) {
            // Each flag setting is reached through its pointer to member, so a flag added to
            // conversion_settings() is flipped here without editing the test.
            options.*setting.flag = !(options.*setting.flag);
        }
    }
    options.show_header = true;  // flipped off, the header would hide the navigation setting
    options.html_theme = "Dark";
    options.color_scheme = "Green";
    options.layout_type = "Two Column";
    options.font_family = "Times New Roman";
    // The apostrophe, angle brackets and ampersand check that the site name is escaped in the
    // page.
    options.site_name = "Ann's <Blog> & co";
    expect_golden(write(testing::sample_post(), options, "html", dir), "flipped_page.html");
}

TEST(GoldenFiles, MarkdownAndJson) {
    TempDir dir;
    const ConversionOptions options;
    // The same post and options go to two formats in one folder, and each written file is compared
    // on its own.
    expect_golden(write(testing::sample_post(), options, "markdown", dir), "sample.md");
    expect_golden(write(testing::sample_post(), options, "json", dir), "sample.json");
}

TEST(GoldenFiles, ClassicEditorPost) {
    TempDir dir;
    ConversionOptions options;
    options.base_url = "https://example.com";
    const PostRecord post = testing::classic_post();
    expect_golden(write(post, options, "html", dir), "classic_page.html");
    expect_golden(write(post, options, "markdown", dir), "classic.md");
    expect_golden(write(post, options, "json", dir), "classic.json");
}

TEST(GoldenFiles, IndexPage) {
    TempDir dir;
    const PostRecord first = testing::sample_post();
    PostRecord second;
    second.title = "Untitled <draft>";
    second.post_type = "page & more";
    second.post_name = "about";
    // Each entry pairs a post with its page path relative to the index, and the markup characters
    // in the second post's title and type check that the index escapes them.
    expect_golden(
        create_index_page({{&first, "news/2024/cafe-friends.html"}, {&second, "about.html"}}, dir.path()),
        "index.html");
}

TEST(GoldenFiles, FullMarkdownWithAndWithoutFrontMatter) {
    TempDir dir;
    ConversionOptions options;
    options.markdown_style = "Full";
    expect_golden(write(testing::rich_post(), options, "markdown", dir), "rich_full.md");
    // The full-style file was already compared above, so turning on front matter afterwards tests
    // the two settings together.
    options.markdown_front_matter = true;
    expect_golden(write(testing::rich_post(), options, "markdown", dir), "rich_front_matter.md");
}

TEST(GoldenFiles, FrontMatterOverSimpleMarkdown) {
    TempDir dir;
    ConversionOptions options;
    options.markdown_front_matter = true;
    expect_golden(write(testing::sample_post(), options, "markdown", dir), "sample_front_matter.md");
}

}  // namespace
}  // namespace vellumark
