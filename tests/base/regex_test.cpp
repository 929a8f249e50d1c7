/*
 * Checks the Regex wrapper on UTF-8 text: a search starts at a byte offset and fills a Match,
 * whose groups are read back against the same text. Ill-formed bytes, a surrogate, or an offset
 * inside a character make a call throw.
 */
#include "base/regex.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vellumark {
namespace {

TEST(Regex, MatchesWellFormedTextAndRefusesIllFormedText) {
    const Regex word("[\\p{L}]+");
    Regex::Match match;
    ASSERT_TRUE(word.search("  über 日本", 2, match));
    EXPECT_EQ(match.group("  über 日本", 0), "über");
    EXPECT_EQ(word.replace_all("a1日2",
                               [](std::string& out, std::string_view, const Regex::Match&) { out += '_'; }),
              "_1_2");
    EXPECT_THROW(word.search("abc \xff", 0, match), std::runtime_error);
    EXPECT_THROW(word.search("é", 1, match), std::runtime_error);  // inside a character
    EXPECT_THROW(word.remove_all("ab\xed\xa0\x80"), std::runtime_error);
}

TEST(Regex, AShortestMatchSpansAParagraphOfTwelveMegabytes) {
    const Regex paragraph("<p>(.*?)</p>", Regex::DOTALL);
    // 12u << 20 is 12 × 1,048,576 = 12,582,912 bytes, all of which the lazy group must take in.
    const std::string text = "<p>" + std::string(12u << 20, 'x') + "</p>";
    Regex::Match match;
    ASSERT_TRUE(paragraph.search(text, 0, match));
    EXPECT_EQ(match.group(text, 1).size(), 12u << 20);
}

}  // namespace
}  // namespace vellumark
