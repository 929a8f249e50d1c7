#include "base/text_reading.hpp"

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
        // The first and last valid forms of each length stay, the overlong ones next to them go.
        {"\xc2\x80\xe0\xa0\x80\xed\x9f\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf|"
         "\xc1\xbf\xe0\x9f\xbf\xf0\x8f\xbf\xbf",
         "\xc2\x80\xe0\xa0\x80\xed\x9f\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf|"},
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

TEST(TextFile, DecodesAFileOrKeepsItsBytesAndFailsOnAFolder) {
    testing::TempDir dir;
    testing::write_file_text(dir.file("dump.sql"), "one\r\ntw\xc3o");
    testing::write_file_text(dir.file("clean.sql"), "caf\xc3\xa9\n");
    testing::write_file_text(dir.file("empty.sql"), "");
    EXPECT_EQ(TextFile(dir.file("dump.sql")).text(), "one\ntwo");
    EXPECT_EQ(TextFile(dir.file("clean.sql")).text(), "caf\xc3\xa9\n");
    EXPECT_EQ(TextFile(dir.file("empty.sql")).text(), "");
    EXPECT_THROW(TextFile(dir.path()), std::runtime_error);
    EXPECT_THROW(TextFile(dir.file("missing.sql")), std::runtime_error);
}

// A large file is checked in two halves at once; a fault on either side of
// the middle, or across it, must give the text the whole file gives.
TEST(TextFile, LargeFileIsDecodedExactlyWhenSomeByteNeedsIt) {
    std::string clean = "x";  // puts a character across the middle
    while (clean.size() < (std::size_t{5} << 20)) {
        clean += "\xe6\x97\xa5\xe6\x9c\xac abc \xf0\x9f\x98\x80\n";
    }
    const std::size_t middle = clean.size() / 2;
    const struct {
        const char* where;
        std::size_t pos;
        std::string bytes;  // put over the clean text at pos
    } faults[] = {
        {"none", 0, ""},
        {"invalid byte at the start", 0, "\xff"},
        {"invalid byte just before the middle", middle - 1, "\xff"},
        {"invalid byte at the middle", middle, "\xff"},
        {"stray continuation bytes across the middle", middle - 2, "\x80\x80\x80\x80"},
        {"lead byte cut short at the middle", middle - 1,
         "\xe6"
         "a"},
        {"CR in the first half", 10, "\r"},
        {"CR in the second half", middle + 10, "\r"},
        {"cut character at the end", clean.size() - 1, "\xe6"},
    };
    testing::TempDir dir;
    for (const auto& fault : faults) {
        std::string bytes = clean;
        bytes.replace(fault.pos, fault.bytes.size(), fault.bytes);
        testing::write_file_text(dir.file("big.sql"), bytes);
        const TextFile file(dir.file("big.sql"));
        EXPECT_TRUE(file.text() == decode_text_bytes(bytes)) << fault.where;
    }
    // Continuation bytes from the middle to the end leave no place to halve.
    std::string tail_faults = clean.substr(0, middle) + std::string(clean.size() - middle, '\x80');
    testing::write_file_text(dir.file("big.sql"), tail_faults);
    EXPECT_TRUE(TextFile(dir.file("big.sql")).text() == decode_text_bytes(tail_faults));
}

}  // namespace
}  // namespace vellumark
