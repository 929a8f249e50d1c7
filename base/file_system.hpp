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
    const std::string& path() const { return path_; }

private:
    std::string path_;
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

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens a file for reading bytes; throws FileError when it cannot (a folder,
// a missing file, no access).
OpenFile open_for_reading(const std::string& path);

// Reads a whole file as bytes; throws FileError when it cannot.
std::string read_file(const std::string& path);

// Writes the bytes unchanged, replacing the file; throws FileError when it
// cannot.
void write_file_bytes(const std::string& path, std::string_view bytes);

}  // namespace vellumark
