/*
 * Tests write_text_file: a shorter second write replaces the whole file, and a failed write throws
 * FileError holding the path, the error code and a "path: reason" message.
 */
#include "writers/text_file.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/file_system.hpp"
#include "tests/test_support.hpp"

namespace vellumark {
namespace {

using testing::TempDir;

TEST(WriteTextFile, WritesUtf8WholeAndReplaces) {
    TempDir dir;
    const std::string path = dir.file("a.txt");
    write_text_file(path, "first version that is longer");
    write_text_file(path, "é\nline\r\n");
#ifdef _WIN32
    // On Windows each "\n" is written as "\r\n", including the one that follows an existing "\r".
    EXPECT_EQ(testing::read_file_text(path), "é\r\nline\r\r\n");
#else
    EXPECT_EQ(testing::read_file_text(path), "é\nline\r\n");
#endif
}

TEST(WriteTextFile, NamesThePathAndTheReasonWhenItFails) {
    TempDir dir;
    const std::string path = dir.file("missing/a.txt");
    try {
        write_text_file(path, "x");
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
        EXPECT_EQ(error.path(), path);
        EXPECT_EQ(std::string(error.what()), path + ": No such file or directory");
    }
}

}  // namespace
}  // namespace vellumark
