/*
 * Checks record_key, the duplicate key of a PostRecord. The key is the trimmed slug and the
 * untrimmed type, or else the trimmed title, type and at most the first ten characters of the
 * date. With neither, it is "hash_" plus a hash of the first 100 characters of content, plus the
 * type.
 */
#include "conversion/record_key.hpp"

#include <gtest/gtest.h>

#include "base/hash_text.hpp"

namespace vellumark {
namespace {

PostRecord record(std::string slug, std::string title, std::string type, std::string date = "",
                  std::string content = "") {
    PostRecord r;
    r.post_name = std::move(slug);
    r.title = std::move(title);
    r.post_type = std::move(type);
    r.post_date = std::move(date);
    r.content = std::move(content);
    return r;
}

TEST(RecordKey, TakesSlugThenTitleThenContent) {
    EXPECT_EQ(record_key(record(" hello ", "T", "post")), "hello|post");
    EXPECT_EQ(record_key(record("hello", "T", "")), "hello|");
    EXPECT_EQ(record_key(record("hello", "T", " Post ")), "hello| Post ");
    EXPECT_EQ(record_key(record("  ", " Hello ", "post", "2024-01-05 10:00:00")), "Hello|post|2024-01-05");
    EXPECT_EQ(record_key(record("", "Hello", "post", "2024")), "Hello|post|2024");
    // A title of only a tab is blank, so the key falls to the content hash and the date "x" is
    // left out.
    EXPECT_EQ(record_key(record("", "\t", "page", "x", "body")), "hash_" + hash_text("body") + "|page");
    const std::string long_content(150, 'x');
    // Only the first 100 of the 150 characters are hashed.
    EXPECT_EQ(record_key(record("", "", "post", "", long_content)),
              "hash_" + hash_text(std::string(100, 'x')) + "|post");
}

// Records count as the same when slugs differ only by spaces, titles share a day but not a time,
// or content agrees in its first 100 characters. A different type always makes keys differ.
TEST(RecordKey, EqualForTheCasesThatAreDuplicates) {
    EXPECT_EQ(record_key(record("hello", "A", "post")), record_key(record(" hello ", "B", "post")));
    EXPECT_NE(record_key(record("hello", "A", "post")), record_key(record("hello", "A", "page")));
    EXPECT_EQ(record_key(record("", "Hello", "post", "2024-01-05 10:00:00")),
              record_key(record("", "Hello", "post", "2024-01-05 23:59:59")));
    const std::string shared(100, 'y');
    EXPECT_EQ(record_key(record("", "", "post", "", shared + "one")),
              record_key(record("", "", "post", "", shared + "two")));
    // With slug, title and content all blank, the keys match for the same type.
    EXPECT_EQ(record_key(record("", "", "post")), record_key(record("", " ", "post")));
}

}  // namespace
}  // namespace vellumark
