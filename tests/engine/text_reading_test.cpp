#include "engine/text_reading.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/test_support.hpp"

namespace vellumark {
namespace {

TEST(DecodeTextBytes, DropsInvalidBytesAndFoldsLineEnds) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        // Line ends.
        {"a\r\nb\rc\nd", "a\nb\nc\nd"},
        {"\r\r\n\n\r", "\n\n\n\n"},
        {"x\r", "x\n"},
        // Invalid sequences go without notice; valid characters stay.
        {"caf\xe9 cr\xe8me", "caf crme"},
        {"\xc0\x80|\xed\xa0\x80|\xf4\x90\x80\x80|\xe6\x97", "|||"},
        {"\xe6\x97\xa5\xff\xfe", "\xe6\x97\xa5"},
        {"\xef\xbf\xbd stays", "\xef\xbf\xbd stays"},
        // A dropped byte between CR and LF leaves one line end.
        {"a\r\xff\nb", "a\nb"},
        // Long runs around line ends and dropped bytes, which move the rest down.
        {"abcdefg\r\nhijklmnopqrstu\r", "abcdefg\nhijklmnopqrstu\n"},
        {std::string(20, 'a') + "\xff" + std::string(20, 'b') + "\r\n\xe6\x97\xa5" + std::string(9, 'c'),
         std::string(20, 'a') + std::string(20, 'b') + "\n\xe6\x97\xa5" + std::string(9, 'c')},
        // A byte-order mark is a character like any other.
        {"\xef\xbb\xbfhi", "\xef\xbb\xbfhi"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decode_text_bytes(c.bytes), c.text) << c.bytes;
    }
}

TEST(ReadTextFile, DecodesAFileAndFailsOnAFolder) {
    testing::TempDir dir;
    testing::write_file_text(dir.file("dump.sql"), "one\r\ntw\xc3o");
    EXPECT_EQ(read_text_file(dir.file("dump.sql")), "one\ntwo");
    EXPECT_THROW(read_text_file(dir.path()), std::runtime_error);
}

}  // namespace
}  // namespace vellumark
