#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace vellumark {

// A file-system operation that failed: what went wrong is `code()`, where is
// `path()`. what() is the path and the platform's reason ("/a/b: No such
// file or directory"). Callers decide on the code, never on the text.
class FileError : public std::system_error {
public:
    FileError(std::error_code code, std::string path);
    // With a message of its own in place of "{path}: {reason}".
    FileError(std::error_code code, std::string path, std::string message);

    const std::string& path() const { return path_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string path_;
    std::string message_;
};

// The path a UTF-8 text names, on every platform.
std::filesystem::path to_fs_path(std::string_view utf8_path);
// The UTF-8 text of a path.
std::string to_utf8(const std::filesystem::path& path);

// True when a file or a folder exists at the path.
bool path_exists(const std::string& path);
bool is_directory(const std::string& path);

// Joins a folder and a name with the platform's separator (none is added when
// the folder already ends in one).
std::string join_path(std::string_view folder, std::string_view name);

// Creates the folder and every missing parent; an existing folder is fine.
// Throws FileError naming the part that could not be made.
void make_dirs(const std::string& path);

// Creates one folder inside a folder the program has already made or checked
// (an existing folder is fine), and refuses a symbolic link standing at that
// name, so that no write below the output folder ever leaves it. Throws
// FileError ("{path} is a symbolic link; refusing to write through it").
void make_folder_inside(const std::string& path);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Throws FileError unless the path names a regular file (or a link to one)
// or nothing at all: a folder gives "{path}: Is a directory", a pipe, device
// or socket "not a regular file: {path}", and nothing is read from it.
void refuse_unreadable_kind(const std::string& path);

// Opens a file for reading bytes; throws FileError when it cannot (a folder,
// a pipe or device, a missing file, no access).
OpenFile open_for_reading(const std::string& path);

// Reads a whole file as bytes; throws FileError when it cannot.
std::string read_file(const std::string& path);

// Writes the bytes unchanged, replacing the file as a whole: they go to a
// temporary file in the same folder (one without a name where the system
// allows), which takes the target's name once complete. On failure the earlier file at that name is
// untouched, no temporary file stays, and FileError is thrown. A symbolic link at the name is replaced, never
// followed.
void write_file_bytes(const std::string& path, std::string_view bytes);

// Test seam: the next write_file_bytes fails with "No space left on device"
// after writing `bytes` bytes of its temporary file.
void fail_next_write_after(std::size_t bytes);

// Creates a new file for writing bytes; fails (an empty OpenFile, errno set)
// when anything stands at the name, a symbolic link included, so that the
// write can never land anywhere else.
OpenFile create_new_file(const std::string& path);

// Moves a file to another name in the same folder, replacing a file of that
// name; throws FileError naming the target when it cannot.
void rename_file(const std::string& from, const std::string& to);

// Removes a file if there is one; a file that cannot be removed stays.
void remove_file(const std::string& path);

// True when both paths are readable files holding the same bytes; a folder,
// a missing or an unreadable file compares unequal.
bool same_file_bytes(const std::string& first, const std::string& second);

}  // namespace vellumark
