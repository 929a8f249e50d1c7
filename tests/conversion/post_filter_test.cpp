/*
 * Checks filter_posts and read_min_content_length using bare PostRecords that set only type,
 * status and content, each paired with a ConversionOptions. The helper kept wraps one record and
 * reports whether it survived, so every case reads as a plain yes or no. The tests cover the
 * default type and status rules, what each include setting opens, revisions, how a minimum length
 * is read and counted, when content counts as blank, and that input order is kept.
 */
#include "conversion/post_filter.hpp"

#include <gtest/gtest.h>

namespace vellumark {
namespace {

// Content defaults to a one-word paragraph so the blank-content rule never drops records in tests
// that are only about type or status.
PostRecord post(std::string type, std::string status, std::string content = "<p>Text</p>") {
    PostRecord record;
    record.post_type = std::move(type);
    record.post_status = std::move(status);
    record.content = std::move(content);
    return record;
}

// A result of size one means the single record passed the filter.
bool kept(const PostRecord& record, const ConversionOptions& options) {
    return filter_posts({&record}, options).size() == 1;
}

// Defaults keep only post and page with status publish. "Post" and "PUBLISH" are matched
// regardless of case, but " publish" is not trimmed, so it is dropped.
TEST(PostFilter, TypesAndStatusesByTheDefaults) {
    const ConversionOptions defaults;
    const struct {
        const char* type;
        const char* status;
        bool kept;
    } cases[] = {
        {"post", "publish", true},        {"Post", "PUBLISH", true},  {"page", "publish", true},
        {"attachment", "publish", false}, {"", "publish", false},     {"nav_menu_item", "publish", false},
        {"post", "draft", false},         {"post", "future", false},  {"post", "", false},
        {"post", " publish", false},      {"post", "inherit", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kept(post(c.type, c.status), defaults), c.kept) << c.type << "/" << c.status;
    }
}

// Each flag opens only its own type or status: with posts off a draft post is dropped while a
// draft attachment passes, and with published off a publish page is dropped.
TEST(PostFilter, EachSettingOpensItsOwnRow) {
    ConversionOptions options;
    options.include_posts = false;
    options.include_attachments = true;
    options.include_draft = true;
    options.include_private = true;
    options.include_pending = true;
    options.include_published = false;
    EXPECT_FALSE(kept(post("post", "draft"), options));
    EXPECT_TRUE(kept(post("attachment", "draft"), options));
    EXPECT_TRUE(kept(post("page", "private"), options));
    EXPECT_TRUE(kept(post("page", "Pending"), options));
    EXPECT_FALSE(kept(post("page", "publish"), options));
    EXPECT_FALSE(kept(post("page", "future"), options));  // no setting opens other statuses
}

// exclude_revisions is on by default, so revision is dropped even with other types included; once
// it is off, "Revision" passes regardless of case.
TEST(PostFilter, RevisionsAreOtherTypesDroppedWhileExcluded) {
    ConversionOptions options;
    options.include_other_types = true;
    EXPECT_FALSE(kept(post("revision", "publish"), options));
    EXPECT_TRUE(kept(post("custom", "publish"), options));
    options.exclude_revisions = false;
    EXPECT_TRUE(kept(post("Revision", "publish"), options));
}

// Empty text reads as 0, and unreadable text gives no value. Unicode white space around the number
// is trimmed, a sign is allowed, one underscore may sit between digits, and non-ASCII decimal
// digits count. The bytes 0x1c and 0x1f next to a digit make the text unreadable.
TEST(PostFilter, ReadsTheMinimumLengthLikeAWholeNumber) {
    const struct {
        const char* text;
        std::optional<long long> value;
    } cases[] = {
        {"", 0},
        {"0", 0},
        {"10", 10},
        {" 10 ", 10},
        {"1_0", 10},
        {"+7", 7},
        {"-5", -5},
        {"٣", 3},
        {"１２", 12},
        {"abc", {}},
        {"1.5", {}},
        {"10 chars", {}},
        {"   ", {}},
        {"1__0", {}},
        {"_1", {}},
        {"1_", {}},
        {"+", {}},
        {"1 0", {}},
        {"\u00a012\u2003", 12},
        {"\u00855", 5},
        {"\x1c"
         "5",
         {}},
        {"5\x1f", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read_min_content_length(c.text), c.value) << c.text;
    }
}

// exclude_empty is off so only the length rule acts. " 5 " reads as 5, and "üüüü" is four code
// points though eight bytes, so it is dropped. "abc" and "-5" set no minimum, so even empty
// content is kept.
TEST(PostFilter, DropsShortContentByCodePoints) {
    ConversionOptions options;
    options.exclude_empty = false;
    options.min_content_length = " 5 ";
    EXPECT_FALSE(kept(post("post", "publish", "üüüü"), options));
    EXPECT_TRUE(kept(post("post", "publish", "üüüüü"), options));
    options.min_content_length = "abc";
    EXPECT_TRUE(kept(post("post", "publish", ""), options));
    options.min_content_length = "-5";
    EXPECT_TRUE(kept(post("post", "publish", ""), options));
}

// Content is blank when only white space is left after tags are removed. An image alone is blank,
// a tag spanning a newline is still removed, "&nbsp;" counts as text, and "<>" is not taken as a
// tag.
TEST(PostFilter, EmptyContentIsBlankOnceTagsAreGone) {
    const ConversionOptions defaults;
    const struct {
        const char* content;
        bool kept;
    } cases[] = {
        {"", false},
        {" \n\t", false},
        {"<p></p>", false},
        {"<img src=\"a.png\">", false},
        {"<p\nclass=\"x\">\n</p>", false},
        {"<p>&nbsp;</p>", true},
        {"<>", true},
        {"<p>x</p>", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kept(post("post", "publish", c.content), defaults), c.kept) << c.content;
    }
    ConversionOptions keep_empty;
    keep_empty.exclude_empty = false;
    EXPECT_TRUE(kept(post("post", "publish", ""), keep_empty));
}

// Pointers come back in input order with b dropped as a draft, and an empty list gives an empty
// result.
TEST(PostFilter, KeepsInputOrder) {
    const PostRecord a = post("post", "publish"), b = post("page", "draft"), c = post("page", "publish");
    const auto result = filter_posts({&a, &b, &c}, ConversionOptions{});
    EXPECT_EQ(result, (std::vector<const PostRecord*>{&a, &c}));
    EXPECT_TRUE(filter_posts({}, ConversionOptions{}).empty());
}

}  // namespace
}  // namespace vellumark
