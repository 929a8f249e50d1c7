/*
 * Checks the text helpers. length and prefix count UTF-8 code points, trim removes Unicode white
 * space, and trim_char strips one character repeated at both ends. to_lower applies full Unicode
 * lowercasing, and is_valid_utf8 rejects truncated, surrogate and overlong sequences.
 */
#include "engine/text.hpp"

#include <gtest/gtest.h>

namespace vellumark::text {
namespace {

TEST(Text, CountsAndCutsByCodePoint) {
    EXPECT_EQ(length(""), 0u);
    EXPECT_EQ(length("abc"), 3u);
    EXPECT_EQ(length("über"), 4u);
    EXPECT_EQ(length("日本語🎉"), 4u);
    EXPECT_EQ(prefix("日本語🎉x", 4), "日本語🎉");
    EXPECT_EQ(prefix("ab", 8), "ab");
    EXPECT_EQ(prefix("éa", 1), "é");
    // A stray byte counts as one character and is never split further.
    EXPECT_EQ(length("a\xff" "b"), 3u);
    // The two bytes are a cut-off sequence, so each counts as one character and a prefix of 1
    // keeps only the first byte.
    EXPECT_EQ(prefix("\xe6\x97", 1), "\xe6");
}

TEST(Text, TrimsUnicodeWhiteSpace) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"  a b  ", "a b"},
        {"\t\n\r\x0b\x0cx\x1c\x1f", "x"},
        {"\u00a0\u2003x\u3000\u2028", "x"},
        {"\u0085x\u202f\u205f", "x"},
        {"\u200bx\u200b", "\u200bx\u200b"},  // zero-width space is not white space
        {"   ", ""},
        {"", ""},
        {"é ", "é"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trim(c.in), c.out) << c.in;
    }
}

TEST(Text, TrimsOneCharacterAtBothEnds) {
    // Every repeat at each end is removed, while inner copies stay.
    EXPECT_EQ(trim_char("((a(b)))", '('), "a(b)))");
    EXPECT_EQ(trim_char("``col``", '`'), "col");
    EXPECT_EQ(trim_char(",,,", ','), "");
    // A leading space stops the strip, so nothing changes.
    EXPECT_EQ(trim_char(" ,a, ", ','), " ,a, ");
}

TEST(Text, LowersByTheUnicodeMapping) {
    EXPECT_EQ(to_lower("PUBLISH"), "publish");
    EXPECT_EQ(to_lower("ÜBER Straße"), "über straße");
    EXPECT_EQ(to_lower("ΣΟΦΊΑ"), "σοφία");
    EXPECT_EQ(to_lower("\u212a"), "k");  // Kelvin sign
    EXPECT_EQ(to_lower("\u0130"), "i\u0307");
    EXPECT_EQ(to_lower("日本"), "日本");
}

TEST(Text, ChecksUtf8) {
    EXPECT_TRUE(is_valid_utf8("plain é 日 🎉 \xef\xbf\xbd"));
    EXPECT_FALSE(is_valid_utf8("\xc3"));
    EXPECT_FALSE(is_valid_utf8("\xed\xa0\x80"));  // a surrogate
    EXPECT_FALSE(is_valid_utf8("\xc0\xaf"));      // an overlong form
}

}  // namespace
}  // namespace vellumark::text
