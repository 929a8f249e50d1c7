#include "engine/byte_scan.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vellumark {
namespace {

TEST(ByteScan, FindsTheFirstOfEitherByte) {
    const struct {
        std::string text;
        std::size_t pos;
        std::size_t found;
    } cases[] = {
        {"", 0, 0},
        {"abc", 3, 3},
        {"abcdefghijklmnop", 0, 16},  // neither byte, whole words only
        {"abcdefghij'", 0, 10},       // in the bytes after the last whole word
        {"abcdefghijklmno\\", 0, 15}, // the very last byte
        {"abc'defgh\\ijk", 0, 3},
        {"abc'defgh\\ijk", 4, 9},
        {"''", 1, 1},
        // Bytes above 0x7F, and ones next to the wanted bytes, never match.
        {"\xe6\x97\xa5\xe6\x9c\xac&(]\xa7\xdc\xa7\xdc\xff\xfe\xff'", 0, 16},
        {std::string(1000, 'x') + "\\" + std::string(7, 'y'), 3, 1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(find_either_byte(c.text, c.pos, '\'', '\\'), c.found) << c.text.substr(0, 20);
    }
}

TEST(ByteScan, FindsTheFirstNonAsciiByteOrStop) {
    const struct {
        std::string text;
        std::size_t found;
    } cases[] = {
        {"", 0},
        {"plain ascii text, no stop", 25},
        {"abcdefg\rhij", 7},
        {"abc\x80\rdefghijk", 3},
        {"abcdefgh\x0c\x0e\x7f\xff", 11},  // bytes next to CR do not stop
        {"abcdefghijklmn\xe6", 14},
        {std::string(40, 'a') + "\r\xc3\xa9", 40},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(find_non_ascii_or(c.text, 0, '\r'), c.found) << c.text.substr(0, 20);
    }
}

}  // namespace
}  // namespace vellumark
