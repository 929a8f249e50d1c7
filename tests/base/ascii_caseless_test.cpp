#include "base/ascii_caseless.hpp"

#include <gtest/gtest.h>

namespace vellumark {
namespace {

TEST(AsciiCaseless, MatchesAsciiLettersInAnyCaseOnly) {
    EXPECT_TRUE(holds_caseless_at("x[CaPtion]", 1, "[caption"));
    EXPECT_FALSE(holds_caseless_at("[captio", 0, "[caption"));  // cut short
    EXPECT_FALSE(holds_caseless_at("<pré", 0, "<pre"));
    EXPECT_FALSE(holds_caseless_at("ab", 3, "a"));
    EXPECT_EQ(find_caseless("<p>a</P><PRE>", 0, "<pre"), 8u);
    EXPECT_EQ(find_caseless("<PRE><pre>", 1, "<pre"), 5u);
    EXPECT_EQ(find_caseless("<pr", 0, "<pre"), std::string_view::npos);
    EXPECT_EQ(find_caseless("abc", 9, "a"), std::string_view::npos);
    // A needle that starts with a letter is found in either case.
    EXPECT_EQ(find_caseless("xxWP:", 0, "wp:"), 2u);
}

}  // namespace
}  // namespace vellumark
