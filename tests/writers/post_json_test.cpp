#include "writers/post_json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vellumark {
namespace {

// The escaped bytes anywhere in a long text, including the last places of an
// eight-byte word and the bytes after the last whole word.
TEST(PostJson, EscapesQuotesBackslashesAndControlCharacters) {
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"plain é 日本 🎉 text", "\"plain é 日本 🎉 text\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {std::string("\x00\x01\x1f\x20\x7f", 5), "\"\\u0000\\u0001\\u001f \x7f\""},
        {"1234567\"12345678\\x", "\"1234567\\\"12345678\\\\x\""},
        {"abcdefghijklmno\n", "\"abcdefghijklmno\\n\""},
    };
    for (const auto& c : cases) {
        PostRecord post;
        post.content = c.text;
        const std::string json = post_json(post, "", c.text, "", "");
        EXPECT_NE(json.find("\"content\": " + c.written + ",\n"), std::string::npos) << json;
    }
}

}  // namespace
}  // namespace vellumark
