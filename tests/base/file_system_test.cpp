// Writing replaces a file whole or not at all, and never through a link.
#include "base/file_system.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/test_support.hpp"

namespace vellumark {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WriteFileBytes, AFailedWriteLeavesTheEarlierFileAndNoTemporaryFile) {
    TempDir dir;
    const std::string page = dir.file("page.html");
    write_file_bytes(page, "the good page");
    fail_next_write_after(4);
    try {
        write_file_bytes(page, std::string(100000, 'x'));
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), std::errc::no_space_on_device);
        EXPECT_EQ(error.path(), page);
    }
    EXPECT_EQ(testing::read_file_text(page), "the good page");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"page.html"});
    fail_next_write_after(4);
    EXPECT_THROW(write_file_bytes(dir.file("new.html"), "never complete"), FileError);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"page.html"});
    write_file_bytes(page, "written again");
    EXPECT_EQ(testing::read_file_text(page), "written again");
}

// A link at the name is replaced by the new file; what it pointed at, in or
// out of the folder, keeps its bytes, and a dangling link creates nothing.
TEST(WriteFileBytes, ReplacesALinkAtTheNameInsteadOfFollowingIt) {
    TempDir outside;
    TempDir dir;
    const std::string target = outside.file("precious.txt");
    testing::write_file_text(target, "keep me");
    fs::create_symlink(target, dir.file("page.html"));
    fs::create_symlink(outside.file("not-there.html"), dir.file("index.html"));

    write_file_bytes(dir.file("page.html"), "page");
    write_file_bytes(dir.file("index.html"), "index");

    EXPECT_EQ(testing::read_file_text(target), "keep me");
    EXPECT_FALSE(fs::exists(outside.file("not-there.html")));
    for (const char* name : {"page.html", "index.html"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.file(name)))) << name;
    }
    EXPECT_EQ(testing::read_file_text(dir.file("index.html")), "index");
}

TEST(MakeFolderInside, RefusesALinkWhereTheFolderGoes) {
    TempDir outside;
    TempDir dir;
    fs::create_symlink(outside.path(), dir.file("images"));
    fs::create_symlink(outside.file("gone"), dir.file("blog"));
    for (const char* name : {"images", "blog"}) {
        try {
            make_folder_inside(dir.file(name));
            FAIL() << name;
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      dir.file(name) + " is a symbolic link; refusing to write through it");
        }
    }
    EXPECT_TRUE(fs::is_empty(outside.path()));
    make_folder_inside(dir.file("plain"));
    make_folder_inside(dir.file("plain"));
    EXPECT_TRUE(fs::is_directory(dir.file("plain")));
}

// A pipe or a device is refused before anything is read from it; a pipe
// would otherwise block on its first read, /dev/zero never end.
TEST(OpenForReading, RefusesWhatIsNotARegularFile) {
    TempDir dir;
    const std::string fifo = dir.file("export.xml");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        try {
            open_for_reading(path);
            FAIL() << path;
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), "not a regular file: " + path);
        }
    }
    try {
        read_file(dir.path());
        FAIL() << "a folder";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), dir.path() + ": Is a directory");
    }
}

}  // namespace
}  // namespace vellumark
