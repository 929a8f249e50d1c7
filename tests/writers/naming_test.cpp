/*
 * Pins the naming helpers: which characters make_safe_name keeps or folds, the format and fixed
 * values of hash_text, how fallback and page file stems are formed, and how clean_html_content
 * decodes and trims.
 */
#include "writers/naming.hpp"

#include <gtest/gtest.h>

#include "base/hash_text.hpp"
#include "writers/html_content.hpp"

namespace vellumark {
namespace {

TEST(MakeSafeName, KeepsLettersNumbersAndFoldsSeparators) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Hello World!", "Hello-World"},
        {"my.post", "mypost"},
        {"über--cool  post", "über-cool-post"},
        {"café au lait", "café-au-lait"},
        {"%e4%b8%ad", "e4b8ad"},
        {"---", "-"},
        {" - hello - ", "-hello-"},
        {"a/b/c", "abc"},
        {"snake_case_1", "snake_case_1"},
        {"日本語 タイトル", "日本語-タイトル"},
        {"e\u0301t\u00e9", "et\u00e9"},  // a combining mark goes
        {"party 🎉 time", "party-time"},  // an emoji goes
        {"zero\u200bwidth", "zerowidth"},
        {"x\u00a0\u2003y", "x-y"},
        {"Ⅻ ½ ٣", "Ⅻ-½-٣"},
        {"!!!", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(make_safe_name(c.in), c.out) << c.in;
    }
}

TEST(HashText, IsSignedDecimalAndStableWithinARun) {
    const std::string first = hash_text("Hello");
    EXPECT_EQ(first, hash_text("Hello"));
    EXPECT_NE(first, hash_text("Hello!"));
    ASSERT_FALSE(first.empty());
    // The value may start with a minus sign. What follows must be all digits with no leading zero.
    const std::size_t digits_from = first[0] == '-' ? 1 : 0;
    EXPECT_EQ(first.find_first_not_of("0123456789", digits_from), std::string::npos);
    EXPECT_NE(first[digits_from], '0');
}

// The values are fixed for good: a rerun must find the names an earlier run wrote.
TEST(HashText, GivesTheSameValueInEveryRun) {
    EXPECT_EQ(hash_text("Hello"), "4098904537042482710");
    EXPECT_EQ(hash_text("Hello world"), "-5283643924203110540");
    EXPECT_EQ(hash_text(""), "3244421341483603138");
    // The hash here starts with "-", so its first eight characters, "-5283643", include the sign,
    // giving a double dash after "post".
    EXPECT_EQ(fallback_name("Hello world"), "post--5283643");
}

TEST(FallbackName, IsPostAndEightCharactersOfTheHash) {
    const std::string name = fallback_name("A &amp; B");
    EXPECT_EQ(name, "post-" + hash_text("A &amp; B").substr(0, 8));
}

// The file stem takes the slug's last segment, or the fallback name when
// that gives nothing.
TEST(PageNames, StemFromTheLastSegmentOfTheSlug) {
    const std::string fallback = fallback_name("A &amp; B");
    // "news/" has an empty last segment and "..." loses every dot, as "my.post" shows, so both
    // fall back like "".
    const struct {
        std::string_view slug;
        std::string stem;
    } cases[] = {
        {"ok", "ok"}, {"news/2024/launch", "launch"}, {"news/", fallback}, {"...", fallback}, {"", fallback},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(page_file_stem(c.slug, "A &amp; B"), c.stem) << c.slug;
    }
}

TEST(CleanHtmlContent, DecodesThenTrims) {
    EXPECT_EQ(clean_html_content(""), "");
    EXPECT_EQ(clean_html_content(" \n\t "), "");
    EXPECT_EQ(clean_html_content("  &lt;p&gt;Hi&lt;/p&gt;\n"), "<p>Hi</p>");
    // "&nbsp;" and "&#32;" decode to white space that the trim then removes.
    EXPECT_EQ(clean_html_content("&nbsp;x&#32;"), "x");
}

}  // namespace
}  // namespace vellumark
