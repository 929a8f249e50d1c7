#include "base/byte_scan.hpp"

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
        {"abcdefghijklmnop", 0, 16},   // neither byte, whole words only
        {"abcdefghij'", 0, 10},        // in the bytes after the last whole word
        {"abcdefghijklmno\\", 0, 15},  // the very last byte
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

// Every byte value at every place of a word, among neighbours on both sides
// of the limit: a flag may come from no other byte.
TEST(ByteScan, FlagsExactlyTheBytesBelowALimit) {
    using namespace byte_words;
    for (const unsigned char limit : {0x01, 0x20, 0x80}) {
        for (const unsigned char neighbour : {0x00, 0x1F, 0x20, 0x7F, 0x80, 0xFF}) {
            for (std::size_t place = 0; place < WORD; ++place) {
                for (unsigned value = 0; value < 256; ++value) {
                    std::string bytes(WORD, static_cast<char>(neighbour));
                    bytes[place] = static_cast<char>(value);
                    const std::uint64_t flags = bytes_below(load(bytes, 0), limit);
                    for (std::size_t i = 0; i < WORD; ++i) {
                        std::string high_bit_at_i(WORD, '\0');
                        high_bit_at_i[i] = '\x80';
                        const bool flagged = (flags & load(high_bit_at_i, 0)) != 0;
                        ASSERT_EQ(flagged, static_cast<unsigned char>(bytes[i]) < limit)
                            << int(limit) << " " << int(neighbour) << " " << place << " " << value;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace vellumark
