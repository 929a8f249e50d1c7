#include "readers/wxr_reader.hpp"

#include <gtest/gtest.h>

#include "tests/test_support.hpp"

namespace vellumark {
namespace {

using testing::fixture_path;
using testing::RecordingHost;

std::vector<PostRecord> read(const std::string& name, RecordingHost& host) {
    return parse_wordpress_xml(fixture_path("wxr/" + name), host);
}

TEST(WxrReader, ReadsTheFieldMapOfAnExport) {
    RecordingHost host;
    const auto records = read("basic.xml", host);
    ASSERT_EQ(records.size(), 4u);
    const PostRecord& first = records[0];
    EXPECT_EQ(first.title, "Hello & Welcome");
    EXPECT_EQ(first.author, "alice");
    EXPECT_EQ(first.excerpt, "Short & sweet");
    EXPECT_EQ(first.post_date, "2024-01-05 10:00:00");
    EXPECT_EQ(first.post_name, "hello-world");
    EXPECT_EQ(first.post_status, "publish");
    EXPECT_EQ(first.post_type, "post");
    EXPECT_EQ(first.categories, std::vector<std::string>{"News"});
    EXPECT_EQ((first.tags), (std::vector<std::string>{"Intro", "A \"B\""}));
    ASSERT_EQ(first.meta.size(), 1u);
    EXPECT_EQ(first.meta[0].key, "_edit_last");
    EXPECT_EQ(first.meta[0].value, "1");
    EXPECT_EQ(records[1].post_name, "company/about");
    EXPECT_EQ(records[2].author, "");
    EXPECT_EQ(host.lines,
              (std::vector<std::string>{"Parsing WordPress XML export...", "Found 4 items in XML export"}));
}

TEST(WxrReader, MatchesNamespacesByNameAndTakesTheFirstChild) {
    RecordingHost host;
    const auto records = read("fields.xml", host);
    ASSERT_EQ(records.size(), 4u);  // the nested item counts; the namespaced one does not
    const PostRecord& item = records[0];
    EXPECT_EQ(item.title, "  Spaced title  ");
    // Text before the first child only; CDATA, references and comment gaps resolved.
    EXPECT_EQ(item.content, "one two three<four>five");
    EXPECT_EQ(item.excerpt, "An excerpt");
    EXPECT_EQ(item.post_type, "post");
    EXPECT_EQ(item.post_name, "");           // the first post_name is empty; the second is not consulted
    EXPECT_EQ(item.post_status, "publish");  // an empty status reads as publish
    EXPECT_EQ(item.author, "carol");
    EXPECT_EQ((item.categories), (std::vector<std::string>{"Cat 1", ""}));
    EXPECT_TRUE(item.tags.empty());
    ASSERT_EQ(item.meta.size(), 3u);
    EXPECT_EQ(item.meta[0].key, "k1");
    EXPECT_EQ(item.meta[0].value, "v1-later");  // later value, first position
    EXPECT_EQ(item.meta[1].key, "k2");
    EXPECT_FALSE(item.meta[1].value.has_value());
    EXPECT_FALSE(item.meta[2].key.has_value());
    EXPECT_EQ(item.meta[2].value, "absent key");

    EXPECT_EQ(records[1].title, "Nested item");
    const PostRecord& empty = records[2];
    EXPECT_EQ(empty.title, "");
    EXPECT_EQ(empty.post_status, "publish");
    EXPECT_TRUE(empty.meta.empty());
    EXPECT_EQ(records[3].post_status, "Draft");  // the 1.1 status element is another element
}

TEST(WxrReader, AnotherExportVersionLeavesItsOwnFieldsEmpty) {
    RecordingHost host;
    const auto records = read("other_version.xml", host);
    ASSERT_EQ(records.size(), 1u);
    const PostRecord& r = records[0];
    EXPECT_EQ(r.title, "Old format");
    EXPECT_EQ(r.content, "<p>Body</p>");
    EXPECT_EQ(r.author, "dave");
    EXPECT_EQ(r.categories, std::vector<std::string>{"C"});
    EXPECT_EQ(r.tags, std::vector<std::string>{"T"});
    EXPECT_EQ(r.excerpt, "");
    EXPECT_EQ(r.post_type, "");
    EXPECT_EQ(r.post_date, "");
    EXPECT_EQ(r.post_name, "");
    EXPECT_EQ(r.post_status, "publish");
    EXPECT_TRUE(r.meta.empty());
}

TEST(WxrReader, ReadsDeclaredEncodings) {
    const struct {
        const char* file;
        const char* title;
    } cases[] = {
        {"windows1252.xml", "Café “quoted” €"},
        {"latin1.xml", "Grüße"},
        {"utf16.xml", "日本語 ✓"},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        const auto records = read(c.file, host);
        ASSERT_EQ(records.size(), 1u) << c.file;
        EXPECT_EQ(records[0].title, c.title) << c.file;
    }
}

TEST(WxrReader, RejectsWhatItCannotReadWithOneErrorLine) {
    testing::TempDir dir;
    testing::write_file_text(dir.file("empty.xml"), "");
    testing::write_file_text(dir.file("binary.xml"), std::string("\x89PNG\r\n\x1a\n\0\0\0", 11));
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {fixture_path("wxr/not_well_formed.xml"), "Error parsing XML: mismatched tag: line 2, column 43"},
        {fixture_path("wxr/entity_bomb.xml"),
         "Error parsing XML: limit on input amplification factor (from DTD and entities) breached: line 13, "
         "column 27"},
        {fixture_path("wxr/external_entity.xml"),
         "Error parsing XML: undefined entity &secret;: line 3, column 33"},
        {dir.file("empty.xml"), "Error parsing XML: no element found: line 1, column 0"},
        {dir.file("binary.xml"), "Error parsing XML: not well-formed (invalid token): line 1, column 0"},
        {dir.path(), "Error parsing XML: " + dir.path() + ": Is a directory"},
        {dir.file("missing.xml"),
         "Error parsing XML: " + dir.file("missing.xml") + ": No such file or directory"},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        EXPECT_TRUE(parse_wordpress_xml(c.path, host).empty()) << c.path;
        EXPECT_EQ(host.lines, (std::vector<std::string>{"Parsing WordPress XML export...", c.error}))
            << c.path;
    }
}

}  // namespace
}  // namespace vellumark
