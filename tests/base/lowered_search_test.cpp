#include "base/lowered_search.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vellumark {
namespace {

TEST(LoweredSearch, FindsTheNeedleInTheLowerCasedText) {
    const struct {
        std::string needle;
        std::string text;
        bool found;
    } cases[] = {
        {"wp_posts", "INSERT INTO `WP_Posts` (", true},
        {"wp_posts", "wp_post s", false},
        {"WP_posts", "WP_posts", false},        // the needle itself is not lowered
        {"kwp_posts", "\u212aWP_POSTS", true},  // Kelvin sign lowers to k
        {"wp_posts", "wp_po\u017fts", false},   // long s is lower case already
        {"i\u0307x", "\u0130X", true},
        {"aab", "aaab", true},
        {"abab", "abaabab", true},
        {"abc", "", false},
        // Across the seam between two windows, inside a multi-byte character.
        {"needle", std::string(1021, 'x') + "NEEDLE", true},
        {"needle", std::string(130045, 'x') + "NEEDLE", true},
        {"\u00e9t\u00e9", std::string(1023, 'x') + "\u00c9T\u00c9", true},
        {"\u00e9t\u00e9", std::string(130047, 'x') + "\u00c9T\u00c9", true},
        // A needle longer than a window, against a text that almost matches it everywhere.
        {std::string(100000, 'a') + "b", std::string(300000, 'A'), false},
        {std::string(100000, 'a') + "b", std::string(300000, 'A') + "B", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoweredSearch(c.needle).found_in(c.text), c.found) << c.needle.substr(0, 20);
    }
}

}  // namespace
}  // namespace vellumark
