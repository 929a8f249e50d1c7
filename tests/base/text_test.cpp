#include "base/text.hpp"

#include <gtest/gtest.h>

#include <random>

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
    EXPECT_EQ(length("a\xff"
                     "b"),
              3u);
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
    EXPECT_EQ(trim_start("\u00a0\n x \n"), "x \n");
    EXPECT_EQ(trim_start(" \t"), "");
}

TEST(Text, TrimsOneCharacterAtBothEnds) {
    EXPECT_EQ(trim_char("((a(b)))", '('), "a(b)))");
    EXPECT_EQ(trim_char("``col``", '`'), "col");
    EXPECT_EQ(trim_char(",,,", ','), "");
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

TEST(Text, ReplacesEveryOccurrenceOnce) {
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* replaced;
    } cases[] = {
        {"a</head>b</head>", "</head>", "X</head>", "aX</head>bX</head>"},  // the replacement is not searched
        {"aaa", "aa", "b", "ba"},                                           // left to right, no overlaps
        {"none here", "x", "y", "none here"},
        {"keep", "", "y", "keep"},
        {"http://a/1.png http://a/1.png", "http://a/1.png", "images/1.png", "images/1.png images/1.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replace_all(c.text, c.from, c.to), c.replaced) << c.text;
    }
}

TEST(Text, ChecksUtf8) {
    EXPECT_TRUE(is_valid_utf8("plain é 日 🎉 \xef\xbf\xbd"));
    EXPECT_FALSE(is_valid_utf8("\xc3"));
    EXPECT_FALSE(is_valid_utf8("\xed\xa0\x80"));  // a surrogate
    EXPECT_FALSE(is_valid_utf8("\xc0\xaf"));      // an overlong form
}

// Well-formed exactly when decoding and encoding again gives the same bytes
// (a stray byte decodes to U+FFFD, whose encoding differs from it).
bool survives_decoding(std::string_view bytes) {
    std::string again;
    for (std::size_t pos = 0; pos < bytes.size();) {
        append_utf8(again, decode_next(bytes, pos));
    }
    return again == bytes;
}

// The check, against decoding.
void expect_checks_agree(std::string_view text) {
    ASSERT_EQ(is_valid_utf8(text), survives_decoding(text)) << testing::PrintToString(std::string(text));
}

// Every sequence of up to three bytes that starts above 0x7F, and four-byte
// ones with each kind of third and fourth byte, at places around the 16- and
// 32-byte blocks that the checks work in.
TEST(Text, ChecksUtf8LikeDecoding) {
    const std::string padding(40, 'a');
    const auto check = [&](std::string_view sequence) {
        for (const std::size_t offset : {0, 14, 15, 16, 30, 31, 32, 33}) {
            expect_checks_agree(padding.substr(0, offset) + std::string(sequence) + padding);
            expect_checks_agree(padding.substr(0, offset) + std::string(sequence));
        }
        std::size_t end = 0;
        std::string first;
        append_utf8(first, decode_next(sequence, end));
        const std::size_t expected = first == sequence.substr(0, end) ? end : 0;
        ASSERT_EQ(valid_sequence_length(sequence, 0), expected)
            << testing::PrintToString(std::string(sequence));
    };
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        const char alone = static_cast<char>(lead);
        check(std::string_view(&alone, 1));
        for (int second = 0; second <= 0xFF; ++second) {
            const char pair[] = {static_cast<char>(lead), static_cast<char>(second)};
            check(std::string_view(pair, 2));
            for (const int third : {0x41, 0x80, 0xBF, 0xC0}) {
                const char triple[] = {pair[0], pair[1], static_cast<char>(third)};
                check(std::string_view(triple, 3));
                for (const int fourth : {0x41, 0x80, 0xBF, 0xC0}) {
                    const char quad[] = {pair[0], pair[1], triple[2], static_cast<char>(fourth)};
                    check(std::string_view(quad, 4));
                }
            }
        }
    }
}

// Texts of mixed characters across many blocks, some with one byte changed:
// what a block leaves unfinished must carry into the next.
TEST(Text, ChecksLongMixedTextsLikeDecoding) {
    const std::string_view pieces[] = {
        "a", " ", "é", "ß", "日", "本", "🎉", "\xef\xbf\xbd", "\xf4\x8f\xbf\xbf"};
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const std::size_t count = random() % 40;
        for (std::size_t i = 0; i < count; ++i) {
            text += pieces[random() % std::size(pieces)];
        }
        if (!text.empty() && round % 2 == 1) {
            text[random() % text.size()] = static_cast<char>(random() % 256);
        }
        expect_checks_agree(text);
    }
}

}  // namespace
}  // namespace vellumark::text
